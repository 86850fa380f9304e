#include "cardiology/frmangio.h"

#include "cardiology/CoronaryDiagrams.h"
#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/MainSettings.h"
#include "lang/dilmetni.h"
#include "media/MediaOpeners.h"
#include "recordkit/LookupLists.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/ReportWriter.h"
#include "services/ListFillers.h"
#include "windowkit/metnisec.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/dao/Recordset.h"
#include "platform/print/Picture.h"
#include "platform/print/PictureBox.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>

using recordkit::FieldBinding;
using recordkit::FieldRules;

namespace {

const CardiologyWindow::MenuNames angioMenus{
    "mnuduzen", "mnuyapistir", "mnuyardim", "mnuyardim1", "mnuhakkinda", "mnucik",
    "mnuyazitipi", "mnuyaziciayarlari", "mnusablon", "mnuyazdir", "mnudokum",
};

// A drawing's file, or the built-in diagram when the path is empty or its file cannot be
// read and `fallBack` is set; none when it cannot be read and the box keeps what it shows.
std::optional<printing::Picture> drawingOf(const QString& path, const QImage& builtIn, bool fallBack)
{
    if (path.isEmpty())
        return printing::Picture(builtIn);
    printing::Picture picture = printing::Picture::Load(path);
    if (!picture.isNull())
        return picture;
    if (fallBack)
        return printing::Picture(builtIn);
    return std::nullopt;
}

QImage secondDiagram()
{
    return ventricleViewsDiagram(mainSetting(mainsettings::language) == QLatin1String("tr"));
}

} // namespace

frmangio::frmangio()
    : CardiologyWindow({"frmangio", "Angio", &rsAngio, "Angio\\", 15, "angio", "Anjiyo", "Angio"})
{
    placeFrame(5);
    placeControls();
    setBindings(bindingTable());
    ComHastane->setEditable(true);
    ComHastane->setInsertPolicy(QComboBox::NoInsert);
    finishFrame(angioMenus, menuEntries(angioMenus),
                {{"TSGenel", PGenel, txtvicutyüzeyi},
                 {"TSTeknik", Pteknik, txtasistan1},
                 {"TSHemodinami", Phemodinami, txtsolventrikül0},
                 {"TSYorum", PYorum, txtsolventrikülyorum},
                 {"TSÇizim", PÇizim, nullptr}});
    ComHastane->installEventFilter(this);
    txtp7->hide();
    txtp8->hide();
    // These boxes select their whole text when they get the focus, so typing replaces it.
    for (QLineEdit* box : {txtboy, txtkilo, txtvicutyüzeyi, txtkayıtno, txtlabno, txtGönDr, txtasistan1,
                           txtasistan2, txtendikasyon, txtgirişyeri, txtKontrastmadde, txtilaçlar,
                           txtsolventrikül0, txtsolatriyum, txtpulmonerkapiller, txtpulmonerarter, txtAorta,
                           txtsağAtriyum, txtsağVentrikül, txtdiğer, txtkalbdebisi})
        box->installEventFilter(this);
    txtkarar->installEventFilter(this);
    // The comment boxes take several lines; TAB moves on to the next control as in the others.
    for (QPlainTextEdit* box : {txtsolventrikülyorum, txtkoronerarterler, txttanı, txtkarar})
        box->setTabChangesFocus(true);
    picfoto->installEventFilter(this);
    picfoto1->installEventFilter(this);
    showDrawings();
}

void frmangio::placeControls()
{
    // clang-format off
    controls::placeControls(body(), {
        {Pteknik, "Pteknik", 240, 1800, 8895, 4280},
        {Phemodinami, "Phemodinami", 240, 1800, 8895, 4280},
        {PÇizim, "PÇizim", 240, 1800, 8895, 4280},
        {LCinsiyet, "LCinsiyet", 120, 120, 900, 255, "PGenel"},
        {Lvicutyuzeyi, "Lvicutyuzeyi", 120, 1200, 900, 255, "PGenel"},
        {LKayitno, "LKayitno", 3000, 120, 1500, 255, "PGenel"},
        {LLabno, "LLabno", 3000, 480, 1500, 255, "PGenel"},
        {LGonDr, "LGonDr", 3000, 840, 1500, 255, "PGenel"},
        {LYas, "LYas", 3000, 1200, 1500, 255, "PGenel"},
        {lblyaş, "lblyaş", 4560, 1200, 3000, 255, "PGenel"},
        {Lasistan1, "Lasistan1", 120, 120, 1500, 255, "Pteknik"},
        {Lasistan2, "Lasistan2", 120, 480, 1500, 255, "Pteknik"},
        {LHastane, "LHastane", 120, 840, 1500, 255, "Pteknik"},
        {LEndikasyon, "LEndikasyon", 120, 1200, 1500, 255, "Pteknik"},
        {LGirişyeri, "LGirişyeri", 120, 1560, 1500, 255, "Pteknik"},
        {LKontrastmadde, "LKontrastmadde", 120, 1920, 1500, 255, "Pteknik"},
        {Lilaçlar, "Lilaçlar", 120, 2280, 1500, 255, "Pteknik"},
        {LSolventrikül, "LSolventrikül", 120, 120, 2500, 255, "Phemodinami"},
        {LSolventriküls, "LSolventriküls", 120, 480, 2500, 255, "Phemodinami"},
        {lsolatriyum, "lsolatriyum", 120, 840, 2500, 255, "Phemodinami"},
        {LPulmonerkapiller, "LPulmonerkapiller", 120, 1200, 2500, 255, "Phemodinami"},
        {LPulmonerarter, "LPulmonerarter", 120, 1560, 2500, 255, "Phemodinami"},
        {LAorta, "LAorta", 120, 1920, 2500, 255, "Phemodinami"},
        {Lsağatriyum, "Lsağatriyum", 120, 2280, 2500, 255, "Phemodinami"},
        {Lsağventrikül, "Lsağventrikül", 120, 2640, 2500, 255, "Phemodinami"},
        {Ldiğer, "Ldiğer", 120, 3000, 2500, 255, "Phemodinami"},
        {Lkalbdebisi, "Lkalbdebisi", 120, 3360, 2500, 255, "Phemodinami"},
        {Lsolvyorum, "Lsolvyorum", 120, 120, 1500, 255, "PYorum"},
        {Lkoronerarter, "Lkoronerarter", 120, 840, 1500, 255, "PYorum"},
        {lteshis, "lteshis", 120, 1560, 1500, 255, "PYorum"},
        {LKarar, "LKarar", 120, 2280, 1500, 255, "PYorum"},
        {picfoto, "picfoto", 120, 120, 3900, 4050, "PÇizim"},
        {picfoto1, "picfoto1", 4200, 120, 3960, 4020, "PÇizim"},
    });
    // clang-format on
}

std::vector<FieldBinding> frmangio::bindingTable()
{
    constexpr FieldRules plain{};
    // In the order of the change snapshot.
    // clang-format off
    std::vector<FieldBinding> table{
        {ComCinsiyet, "ComCinsiyet", "Sex", {1080, 90, 900, 315, "PGenel"}},
        {txtboy, "txtboy", "Height", {1080, 450, 700, 285, "PGenel"}},
        {txtkilo, "txtkilo", "Weight", {1080, 810, 700, 285, "PGenel"}},
        {txtvicutyüzeyi, "txtvicutyüzeyi", "Vicut Yüzeyi", {1080, 1170, 1500, 285, "PGenel"}},
        {txtkayıtno, "txtkayıtno", "Kayıt no", {4560, 90, 1800, 285, "PGenel"}},
        {txtlabno, "txtlabno", "Test no", {4560, 450, 1800, 285, "PGenel"}},
        {txtGönDr, "txtGönDr", "Referance", {4560, 810, 3000, 285, "PGenel"}},
        {txtasistan1, "txtasistan1", "Assistant1", {1680, 90, 3000, 285, "Pteknik"}},
        {txtasistan2, "txtasistan2", "Assistant2", {1680, 450, 3000, 285, "Pteknik"}},
        {ComHastane, "ComHastane", "Hospital", {1680, 810, 4000, 315, "Pteknik"}, plain},
        {txtendikasyon, "txtendikasyon", "Indication", {1680, 1170, 6500, 285, "Pteknik"}},
        {txtgirişyeri, "txtgirişyeri", "Giriş Yeri", {1680, 1530, 6500, 285, "Pteknik"}},
        {txtKontrastmadde, "txtKontrastmadde", "Contrast material", {1680, 1890, 6500, 285, "Pteknik"}},
        {txtilaçlar, "txtilaçlar", "drug", {1680, 2250, 6500, 285, "Pteknik"}},
        {txtsolventrikül0, "txtsolventrikül0", "Left Ventricle Press(0)", {2700, 90, 1500, 285, "Phemodinami"}},
        {txtsolventrikül1, "txtsolventrikül1", "Left Ventricle Press(1)", {2700, 450, 1500, 285, "Phemodinami"}},
        {txtsolatriyum, "txtsolatriyum", "Left Atrium", {2700, 810, 1500, 285, "Phemodinami"}},
        {txtpulmonerkapiller, "txtpulmonerkapiller", "Pulmonary capillary", {2700, 1170, 1500, 285, "Phemodinami"}},
        {txtpulmonerarter, "txtpulmonerarter", "Pulmonary artery", {2700, 1530, 1500, 285, "Phemodinami"}},
        {txtAorta, "txtAorta", "Aorta", {2700, 1890, 1500, 285, "Phemodinami"}},
        {txtsağAtriyum, "txtsağAtriyum", "Right Atrium", {2700, 2250, 1500, 285, "Phemodinami"}},
        {txtsağVentrikül, "txtsağVentrikül", "Right Ventricle", {2700, 2610, 1500, 285, "Phemodinami"}},
        {txtdiğer, "txtdiğer", "Other", {2700, 2970, 1500, 285, "Phemodinami"}},
        {txtkalbdebisi, "txtkalbdebisi", "Stroke volume", {2700, 3330, 1500, 285, "Phemodinami"}},
        {txtsolventrikülyorum, "txtsolventrikülyorum", "Left Ventricle", {1680, 90, 7000, 555, "PYorum"}},
        {txtkoronerarterler, "txtkoronerarterler", "Coronary arteries", {1680, 810, 7000, 555, "PYorum"}},
        {txttanı, "txttanı", "Diagnosis", {1680, 1530, 7000, 555, "PYorum"}},
        {txtkarar, "txtkarar", "Decision", {1680, 2250, 7000, 555, "PYorum"}},
        {txtp7, "txtp7", "Picture7", {0, 0, 600, 285, "picfoto"}},
        {txtp8, "txtp8", "Picture8", {0, 0, 600, 285, "picfoto1"}},
    };
    // clang-format on
    for (FieldBinding& row : commonBindings())
        table.push_back(std::move(row));
    for (FieldBinding& row : table) {
        if (row.control == QLatin1String("ComCinsiyet")) {
            // The sex is stored as the position of its entry, as decimal text.
            row.save = [this] { return dao::Value(QString::number(ComCinsiyet->currentIndex())); };
            row.load = [this](const dao::Value& value) {
                bool number = false;
                const int position = value.toString().trimmed().toInt(&number);
                if (number)
                    ComCinsiyet->setCurrentIndex(position < ComCinsiyet->count() ? position : -1);
            };
            // A new record starts with the card's sex.
            row.blank = [this] { return ComCinsiyet->currentIndex() == mainwindowparts::cardSexIndex(); };
        } else if (row.control == QLatin1String("txtboy") || row.control == QLatin1String("txtkilo")) {
            // Height and weight alone never make a record worth a New.
            row.blank = [] { return true; };
        }
    }
    return table;
}

void frmangio::onLoad()
{
    CardiologyWindow::onLoad();
    const QString assistant = dilmetni(QStringLiteral("Asistan"));
    const QString ventricle = dilmetni(QStringLiteral("Sol Ventrikül"));
    Lasistan1->setText(assistant + QLatin1Char('1'));
    Lasistan2->setText(assistant + QLatin1Char('2'));
    Lsolvyorum->setText(ventricle);
    LSolventrikül->setText(ventricle + QLatin1Char('1'));
    LSolventriküls->setText(ventricle + QLatin1Char('2'));
    ignoringFailure([this] { fillSexList(); });
}

void frmangio::fillSexList()
{
    const QSignalBlocker quiet(ComCinsiyet);
    ComCinsiyet->clear();
    ComCinsiyet->addItems({dilmetni(QStringLiteral("kadin")), dilmetni(QStringLiteral("Erkek")), QString()});
    ComCinsiyet->setCurrentIndex(mainwindowparts::cardSexIndex());
}

// --- Drawings -------------------------------------------------------------------------------

void frmangio::showDrawings()
{
    // A path that arrived after an empty one: a file that cannot be read shows the diagram.
    if (auto drawing = drawingOf(txtp7->text(), coronaryArteriesDiagram(), true))
        picfoto->SetPicture(*drawing);
    if (auto drawing = drawingOf(txtp8->text(), secondDiagram(), true))
        picfoto1->SetPicture(*drawing);
}

void frmangio::fieldChanged(const FieldBinding& binding)
{
    // A drawing path written by the user's command: a file that cannot be read leaves the
    // box showing what it showed.
    if (binding.control == QLatin1String("txtp7")) {
        if (auto drawing = drawingOf(txtp7->text(), coronaryArteriesDiagram(), false))
            picfoto->SetPicture(*drawing);
    } else if (binding.control == QLatin1String("txtp8")) {
        if (auto drawing = drawingOf(txtp8->text(), secondDiagram(), false))
            picfoto1->SetPicture(*drawing);
    }
}

void frmangio::fieldsFilled()
{
    showDrawings();
}

void frmangio::newRecordPrepared()
{
    CardiologyWindow::newRecordPrepared();
    ComCinsiyet->setCurrentIndex(mainwindowparts::cardSexIndex());
}

void frmangio::beforeRecordWritten()
{
    // A hospital not yet listed joins the hospital list, under the first 100 characters.
    recordkit::addToLookupList(rsHospitals, QStringLiteral("Hospital"), ComHastane->currentText(), 100);
}

void frmangio::personTakingUp()
{
    CardiologyWindow::personTakingUp();
    ignoringFailure([this] { hastaneleridoldur(*this); });
}

bool frmangio::eventFilter(QObject* watched, QEvent* event)
{
    // A double-click on a drawing edits it: its file, or the diagram shown while it has none.
    if (event->type() == QEvent::MouseButtonDblClick && watched == picfoto)
        editDrawing(*this, *txtp7, picfoto->Picture().image());
    else if (event->type() == QEvent::MouseButtonDblClick && watched == picfoto1)
        editDrawing(*this, *txtp8, picfoto1->Picture().image());
    else if (event->type() == QEvent::FocusOut && watched == ComHastane)
        addTypedName(ComHastane);
    else if (event->type() == QEvent::FocusIn && (qobject_cast<QLineEdit*>(watched) || watched == txtkarar))
        // After the box has placed its cursor for the click that focused it.
        QTimer::singleShot(0, this, [this] { metnisec(*this); });
    return CardiologyWindow::eventFilter(watched, event);
}

// --- Report ---------------------------------------------------------------------------------

std::vector<recordkit::ReportItem> frmangio::reportItems() const
{
    const QString tab = QStringLiteral("\t");
    const QString line = QStringLiteral("\n");
    const QString gap = QStringLiteral("\n\n");
    const auto item = [this](const char* label, const QString& value, const QString& separator) {
        return recordkit::ReportItem{captionOf(QString::fromUtf8(label)), value, {}, separator};
    };
    return {
        item("LYas", lblyaş->text(), tab),
        item("LBoy", txtboy->text(), tab),
        item("Lkilo", txtkilo->text(), tab),
        item("Lvicutyuzeyi", txtvicutyüzeyi->text(), line),
        item("LKayitno", txtkayıtno->text(), tab),
        item("LLabno", txtlabno->text(), tab),
        item("LGonDr", txtGönDr->text(), line),
        item("Lasistan1", txtasistan1->text(), tab),
        item("Lasistan2", txtasistan2->text(), tab),
        item("LHastane", ComHastane->currentText(), gap),
        item("LEndikasyon", txtendikasyon->text(), line),
        item("LGirişyeri", txtgirişyeri->text(), line),
        item("LKontrastmadde", txtKontrastmadde->text(), line),
        item("Lilaçlar", txtilaçlar->text(), gap),
        item("LSolventrikül", txtsolventrikül0->text(), line),
        item("LSolventriküls", txtsolventrikül1->text(), line),
        item("lsolatriyum", txtsolatriyum->text(), line),
        item("LPulmonerkapiller", txtpulmonerkapiller->text(), line),
        item("LPulmonerarter", txtpulmonerarter->text(), line),
        item("LAorta", txtAorta->text(), line),
        item("Lsağatriyum", txtsağAtriyum->text(), line),
        item("Ldiğer", txtdiğer->text(), line),
        item("Lkalbdebisi", txtkalbdebisi->text(), gap),
        item("Lsolvyorum", txtsolventrikülyorum->toPlainText(), line),
        item("Lkoronerarter", txtkoronerarterler->toPlainText(), line),
        item("lteshis", txttanı->toPlainText(), line),
        item("LKarar", txtkarar->toPlainText(), line),
    };
}

std::vector<recordkit::ReportBlock> frmangio::reportBlocks() const
{
    return {{.id = 0, .always = true, .content = [this](recordkit::ReportWriter& writer) {
                 recordkit::writeItems(writer, reportItems());
             }}};
}
