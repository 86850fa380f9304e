#include "cardiology/frmecho.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "lang/dilmetni.h"
#include "recordkit/BodyMassIndex.h"
#include "recordkit/ExamWindowParts.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/ReportWriter.h"
#include "recordkit/ValueListPopup.h"
#include "platform/controls/ControlPlacement.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

using recordkit::FieldBinding;
using recordkit::FieldRules;

namespace {

const CardiologyWindow::MenuNames echoMenus{
    "mnudüzen", "mnuyapıştır", "mnuyardım", "mnuyardım1", "mnuhakkında", "mnuçık",
    "mnuyazıtipi", "mnuyazıcıayarları", "mnuşablon", "mnuyazdır", "mnudöküm",
};

using M = controls::MenuEntry;
// The pop-up menu of the value lists, a top-level menu kept out of the menu bar.
const controls::MenuEntry valueListMenu[] = {
    {M::Menu, "mnudüzeng", nullptr},
    {M::Item, "mnudüzen1", "mnudüzeng"},
};

constexpr int measurementRows = 15;
constexpr int rowSpacing = 240;

} // namespace

frmecho::frmecho()
    : CardiologyWindow({"frmecho", "Echo", &rsEcho, "Echo\\", 16, "echo", "Eko", "Echo"})
{
    placeFrame(4);
    placeControls();
    setBindings(bindingTable());
    finishFrame(echoMenus, menuEntries(echoMenus, valueListMenu),
                {{"TSGenel", PGenel, txtkayıtno},
                 {"TSÖlçüm", PÖlçüm, txtaortkökü},
                 {"TSDopler", PDopler, txtpulmonervmax},
                 {"TSYorum", PYorum, txtyorum}});
    // The value lists' pop-up menu is built with the menus but kept off the menu bar.
    if (QAction* popup = menuItem(QStringLiteral("mnudüzeng")))
        popup->setVisible(false);
    // The lists' pop-up menu offers their editor (`frmlistef`) for the list's tag.
    QAction* editList = menuItem(QStringLiteral("mnudüzen1"));
    methodList = new recordkit::ValueListPopup(txtyöntem, List1, QStringLiteral("ynt"), recordkit::ValueChoice::Several,
                                               recordkit::ValueListPopup::Place::Below, editList);
    windowsList = new recordkit::ValueListPopup(txtpencere, List2, QStringLiteral("pnc"), recordkit::ValueChoice::One,
                                                recordkit::ValueListPopup::Place::Over, editList);
    txtboy->installEventFilter(this);
    txtkilo->installEventFilter(this);
}

void frmecho::placeControls()
{
    // clang-format off
    controls::placeControls(body(), {
        {PÖlçüm, "PÖlçüm", 240, 1800, 8895, 4280},
        {PDopler, "PDopler", 240, 1800, 8895, 4280},
        {LVKİ, "LVKİ", 120, 1200, 900, 255, "PGenel"},
        {LblVKİ, "LblVKİ", 1080, 1200, 900, 255, "PGenel"},
        {LCinsiyet, "LCinsiyet", 2400, 480, 1000, 255, "PGenel"},
        {Lblcinsiyet, "Lblcinsiyet", 3500, 480, 800, 255, "PGenel"},
        {LYaş, "LYaş", 2400, 840, 1000, 255, "PGenel"},
        {lblyaş, "lblyaş", 3500, 840, 2500, 255, "PGenel"},
        {LKayıtno, "LKayıtno", 120, 1680, 1500, 255, "PGenel"},
        {LGönDr, "LGönDr", 120, 2040, 1500, 255, "PGenel"},
        {LYöntem, "LYöntem", 120, 2400, 1500, 255, "PGenel"},
        {LPencere, "LPencere", 120, 2760, 1500, 255, "PGenel"},
        {LYorum, "LYorum", 120, 120, 1500, 255, "PYorum"},
        {lteshis, "lteshis", 120, 480, 1500, 255, "PYorum"},
    });
    // clang-format on
    LblVKİ->setText(QStringLiteral("BMI"));

    measurements_ = measurementTable();
    std::vector<controls::ControlPlacement> captions;
    int index = 0;
    int dopplerRow = 0;
    for (const Measurement& m : measurements_) {
        if (m.doppler) {
            captions.emplace_back(*m.label, m.labelName, 1920, 600 + 360 * dopplerRow++, 2300, 255, "PDopler");
            continue;
        }
        const bool right = index >= measurementRows;
        const int top = 60 + rowSpacing * (index % measurementRows);
        captions.emplace_back(*m.label, m.labelName, right ? 3960 : 120, top, 2000, 240, "PÖlçüm");
        if (m.range)
            captions.emplace_back(*m.range, m.rangeName, right ? 7080 : 3000, top, 900, 240, "PÖlçüm");
        ++index;
    }
    controls::placeControls(body(), captions);
    for (const Measurement& m : measurements_)
        if (m.range)
            recordkit::showNormalRange(**m.range, QString::fromUtf8(m.rangeText));

    controls::placeControls(body(), {
                                        {List1, "List1", 2180, 2655, 5000, 1400, "PGenel"},
                                        {List2, "List2", 1680, 2730, 4000, 1200, "PGenel"},
                                    });
}

std::vector<FieldBinding> frmecho::bindingTable()
{
    constexpr FieldRules shownOnly{.stored = false};
    std::vector<FieldBinding> table{
        {txtboy, "txtboy", "Height", {1080, 450, 600, 285, "PGenel"}},
        {txtkilo, "txtkilo", "Weight", {1080, 810, 600, 285, "PGenel"}},
        {txtkayıtno, "txtkayıtno", "File Number", {1680, 1650, 1500, 285, "PGenel"}},
        // The referring doctor is printed and tracked but has no field of its own.
        {txtGönDr, "txtGönDr", "", {1680, 2010, 3000, 285, "PGenel"}, shownOnly},
        {txtyöntem, "txtyöntem", "Method", {1680, 2370, 6000, 285, "PGenel"}},
        {txtpencere, "txtpencere", "Windows", {1680, 2730, 4000, 285, "PGenel"}},
    };
    int index = 0;
    int dopplerRow = 0;
    for (const Measurement& m : measurements_) {
        if (m.doppler) {
            table.emplace_back(*m.box, m.boxName, m.field,
                               recordkit::Placement{4320, 570 + 360 * dopplerRow++, 1000, 285, "PDopler"});
            continue;
        }
        const bool right = index >= measurementRows;
        const int top = 60 + rowSpacing * (index % measurementRows);
        table.emplace_back(*m.box, m.boxName, m.field,
                           recordkit::Placement{right ? 6120 : 2160, top, 800, 235, "PÖlçüm"});
        ++index;
    }
    table.emplace_back(txtyorum, "txtyorum", "Explanation", recordkit::Placement{1680, 90, 7000, 285, "PYorum"});
    table.emplace_back(txtteşhis, "txtteşhis", "Diagnosis", recordkit::Placement{1680, 450, 7000, 285, "PYorum"});
    for (FieldBinding& row : commonBindings())
        table.push_back(std::move(row));
    for (FieldBinding& row : table) {
        // A new record starts with the examination window's height and weight.
        if (row.control == QLatin1String("txtboy"))
            row.blank = [this] { return txtboy->text() == examwindowparts::examHeight(); };
        else if (row.control == QLatin1String("txtkilo"))
            row.blank = [this] { return txtkilo->text() == examwindowparts::examWeight(); };
    }
    return table;
}

void frmecho::onLoad()
{
    CardiologyWindow::onLoad();
    ignoringFailure([this] { Başlık(); });
}

void frmecho::Başlık()
{
    for (const Measurement& m : measurements_)
        if (!m.captionedByLanguage)
            recordkit::showMeasurementCaption(**m.label, recordkit::composeCaption(m.caption));
        else
            recordkit::showMeasurementCaption(**m.label, (*m.label)->text());
    for (int i = 0; i < TabStrip1->count(); ++i) {
        const QString tab = TabStrip1->tabData(i).toString();
        if (tab == QStringLiteral("TSÖlçüm"))
            TabStrip1->setTabText(i, dilmetni(QStringLiteral("olcum")));
        else if (tab == QStringLiteral("TSDopler"))
            TabStrip1->setTabText(i, dilmetni(QStringLiteral("Dopler")));
    }
    LVKİ->setText(dilmetni(QStringLiteral("VKİ")));
    LYöntem->setText(dilmetni(QStringLiteral("yontem")));
    LPencere->setText(dilmetni(QStringLiteral("Pencere")));
    if (QAction* item = menuItem(QStringLiteral("mnudüzen1")))
        item->setText(dilmetni(QStringLiteral("duzen")));
}

void frmecho::BMIHesapla()
{
    const recordkit::BodyMassIndex result = recordkit::bodyMassIndex(txtboy->text(), txtkilo->text());
    if (result.height)
        txtboy->setText(*result.height);
    LblVKİ->setText(result.index);
}

void frmecho::fieldsFilled()
{
    BMIHesapla();
}

void frmecho::newRecordPrepared()
{
    CardiologyWindow::newRecordPrepared();
    LblVKİ->clear();
    Lblcinsiyet->setText(mainwindowparts::cardSexText());
}

bool frmecho::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == txtboy || watched == txtkilo))
        BMIHesapla();
    return CardiologyWindow::eventFilter(watched, event);
}

// --- Report ---------------------------------------------------------------------------------

std::vector<recordkit::ReportItem> frmecho::reportItems() const
{
    const auto caption = [this](const char* label) { return captionOf(QString::fromUtf8(label)); };
    std::vector<recordkit::ReportItem> items{
        {caption("LYaş"), lblyaş->text(), {}, QStringLiteral("\n")},
        {caption("LCinsiyet"), Lblcinsiyet->text(), {}, QStringLiteral("\n")},
        {caption("LBoy"), txtboy->text(), QStringLiteral(" cm"), QStringLiteral("\n")},
        {caption("Lkilo"), txtkilo->text(), QStringLiteral(" kg"), QStringLiteral("\n")},
        {caption("LVKİ"), LblVKİ->text(), {}, QStringLiteral("\n")},
        {caption("LKayıtno"), txtkayıtno->text(), {}, QStringLiteral("\n")},
        {caption("LGönDr"), txtGönDr->text(), {}, QStringLiteral("\n")},
        {caption("LYöntem"), txtyöntem->text(), {}, QStringLiteral("\n")},
        {caption("LPencere"), txtpencere->text(), {}, QStringLiteral("\n\n")},
    };
    std::vector<const Measurement*> measured;
    for (const Measurement& m : measurements_)
        if (!m.doppler)
            measured.push_back(&m);
    const std::vector<QString> separators = recordkit::pairedSeparators(measured.size(), QStringLiteral("\n\n"));
    for (std::size_t i = 0; i < measured.size(); ++i) {
        const Measurement& m = *measured[i];
        const QString range = m.range ? QLatin1Char(' ') + (*m.range)->text() : QString();
        items.push_back({(*m.label)->text(), (*m.box)->text(), range, separators[i]});
    }
    for (const Measurement& m : measurements_)
        if (m.doppler)
            items.push_back({(*m.label)->text(), (*m.box)->text(), {}, QStringLiteral("\n")});
    items.push_back({caption("LYorum"), txtyorum->text(), {}, QStringLiteral("\n")});
    items.push_back({caption("lteshis"), txtteşhis->text(), {}, QStringLiteral("\n\n")});
    return items;
}

std::vector<recordkit::ReportBlock> frmecho::reportBlocks() const
{
    return {{.id = 0,
             .always = true,
             .content =
                 [this](recordkit::ReportWriter& writer) {
                     recordkit::writeItems(writer, reportItems());
                     writer.body();
                     writer.write(dilmetni(QStringLiteral("ekokisaltmalar")));
                 }}};
}
