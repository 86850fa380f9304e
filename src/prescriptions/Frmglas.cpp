/*
 * Builds the glasses form in code, with 22 numbered boxes, and turns its contents either into
 * three result texts or into a printable page. The box number is the key that everything shares:
 * the copying into the near row, the result texts and the printed page all address boxes by it.
 * Each change of a box runs tuskontrol, which sets both New commands. OK writes the results before
 * it closes the window, while Print fills the page first and then opens the wizard, leaving this
 * window open.
 */
#include "prescriptions/Frmglas.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"
#include "prescriptions/PrescriptionTexts.h"
#include "prescriptions/WriterParts.h"
#include "prescriptions/frmglaspw.h"
#include "prescriptions/frmwizardglass.h"
#include "windowkit/formdili.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

namespace {

// The colour-and-kind boxes keep a typed comma; the value boxes turn it into a point.
bool isColourBox(int number)
{
    // These are the last boxes of the three rows of seven: 7, 14 and 21.
    return number == 7 || number == 14 || number == 21;
}

} // namespace

Frmglas::Frmglas()
{
    setObjectName(QStringLiteral("Frmglas"));
    // The menu bar and the toolbar stand above the client area.
    constexpr int top = 660;
    setFixedSize(controls::twipsToPixels(QSize(7755, 3345 + top)));
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mnudosya = menuBar->addMenu(QString());
    mnudosya->menuAction()->setObjectName(QStringLiteral("mnudosya"));
    mnuyeni = mnudosya->addAction(QString());
    mnuyeni->setObjectName(QStringLiteral("mnuyeni"));
    mnudosya->addSeparator();
    mnuçık = mnudosya->addAction(QString());
    mnuçık->setObjectName(QStringLiteral("mnuçık"));
    menuBar->setGeometry(controls::twipsToPixels(0, 0, 7755, 330));
    tbToolBar = new controls::Toolbar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setGeometry(controls::twipsToPixels(0, 330, 7755, 330));
    imlIcons = writerImageList(this);
    addToolbarButtons(*tbToolBar, imlIcons, {"New", "Print"});

    // Positions are passed relative to the client area and moved down by the height of the two
    // bars here, so callers must not add it themselves. The names are read as UTF-8 because some
    // hold Turkish letters.
    const auto label = [this](QLabel*& member, const char* name, int left, int labelTop) {
        member = new QLabel(this);
        member->setObjectName(QString::fromUtf8(name));
        // The caption stands at the label's top, over the boxes below it.
        member->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        member->move(controls::twipsToPixels(QPoint(left, labelTop + top)));
    };
    label(lblisim, "lblisim", 240, 360);
    label(lbltarih, "lbltarih", 240, 600);
    QFont bold = lblisim->font();
    bold.setBold(true);
    lblisim->setFont(bold);
    label(Sph1, "Sph1", 1275, 960);
    label(Cyl1, "Cyl1", 2145, 960);
    label(Ax1, "Ax1", 2880, 960);
    label(Sph2, "Sph2", 3825, 960);
    label(Cyl2, "Cyl2", 4695, 960);
    label(Ax2, "Ax2", 5430, 960);
    captionGlassesColumns({Sph1, Cyl1, Ax1, Sph2, Cyl2, Ax2});
    label(LRenkCins, "LRenkCins", 6480, 960);
    label(LUzak, "LUzak", 120, 1200);
    label(LDaimi, "LDaimi", 120, 1440);
    label(LYakın, "LYakın", 120, 1680);
    const int lefts[7] = {1200, 2000, 2760, 3720, 4520, 5280, 6240};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 7; ++column) {
            // Numbers run row by row from 1: row 2, column 1 gives 2 * 7 + 1 + 1 = 16, the right
            // cylinder of the near row. Changing the order of rows or columns would break each
            // place that uses a fixed number.
            const int number = row * 7 + column + 1;
            // Qt's default tab order follows the order of creation, so Tab walks each row from
            // left to right before the next one.
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("Text%1").arg(number));
            // A row every 240 twips, each box as wide as its column, so no box covers the next.
            const int width = column == 6 ? 1335 : std::min(800, lefts[column + 1] - lefts[column]);
            controls::placeInTwips(box, lefts[column], 1200 + row * 240 + top, width, 240);
            boxes_[number - 1] = box;
        }
    }
    label(Linterpupillermesafe, "Linterpupillermesafe", 960, 2160);
    auto* distance = new QLineEdit(this);
    distance->setObjectName(QStringLiteral("text22"));
    controls::placeInTwips(distance, 3120, 2160 + top, 735, 285);
    // The distance box is number 22 and sits at index 21, so loops over the boxes include it
    // although it stands outside the grid.
    boxes_[21] = distance;
    label(lbldoctor, "lbldoctor", 5880, 2280);
    const auto button = [this](QPushButton*& member, const char* name, int left) {
        member = new QPushButton(this);
        member->setObjectName(QString::fromUtf8(name));
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
        // one of them.
        member->setAutoDefault(false);
        controls::placeInTwips(member, left, 2880 + top, 1215, 375);
    };
    button(ButYardım, "ButYardım", 3360);
    button(ButTamam, "ButTamam", 4800);
    button(Butİptal, "Butİptal", 6240);

    // Every box reports its changes, but only the value boxes get the event filter, which is what
    // lets the colour boxes keep their comma.
    for (int number = 1; number <= 22; ++number) {
        QLineEdit* field = boxes_[number - 1];
        connect(field, &QLineEdit::textChanged, this, [this] { tuskontrol(); });
        if (!isColourBox(number))
            field->installEventFilter(this);
    }
    box(15)->installEventFilter(this);
    connect(ButTamam, &QPushButton::clicked, this, [this] { ButTamam_Click(); });
    // Cancel writes no results, so the three texts stay as onLoad emptied them.
    connect(Butİptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButYardım, &QPushButton::clicked, this, [] { openWriterHelp(QStringLiteral("gozlukrecetesi")); });
    connect(mnuyeni, &QAction::triggered, this, [this] { alanlaribosalt(); });
    connect(mnuçık, &QAction::triggered, this, &QDialog::reject);
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, [this](const QString& key) {
        if (key == QLatin1String("New"))
            alanlaribosalt();
        else if (key == QLatin1String("Print"))
            printCommand();
    });
}

// The three result texts are emptied at the start, so a window closed without OK does not leave
// the texts of an earlier prescription behind.
void Frmglas::onLoad()
{
    formdili(*this);
    lbltarih->setText(todayText());
    gozluksag.clear();
    gozluksol.clear();
    gozlukmetni.clear();
    // Both New commands are set by hand because no box has changed yet and tuskontrol runs only on
    // a change.
    mnuyeni->setEnabled(false);
    tbToolBar->setButtonEnabled(QStringLiteral("New"), false);
    box(1)->setFocus();
}

// The cast to QLineEdit relies on the filter being installed on such boxes only.
bool Frmglas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == QLatin1String(",")) {
            // Inserts at the cursor, over any selected text, and the true below swallows the comma
            // itself: typing "1,25" gives "1.25".
            static_cast<QLineEdit*>(watched)->insert(QStringLiteral("."));
            return true;
        }
    } else if (event->type() == QEvent::FocusIn && watched == box(15)) {
        // Runs on entering the box, before anything is typed there, and the focus event still goes
        // on to the box.
        nearRowTakesDistance();
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog would close the window on Esc and press a default button on Enter. Accepting the event
// here ends it before that.
void Frmglas::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// With "-0.50" in box 2 and box 16 empty, box 16 becomes "-0.50"; a value already in box 17 stays.
// The spheres 1 and 4 are not copied. Once filled, a near box no longer follows later changes of
// the distance row.
void Frmglas::nearRowTakesDistance()
{
    const std::pair<int, int> copies[] = {{2, 16}, {3, 17}, {5, 19}, {6, 20}};
    for (const auto& [from, to] : copies)
        if (box(to)->text().isEmpty())
            box(to)->setText(box(from)->text());
}

// Looks at all boxes instead of the changed one, since emptying one box must not switch New off
// while another still holds text.
void Frmglas::tuskontrol()
{
    bool filled = false;
    for (QLineEdit* field : boxes_)
        filled = filled || !field->text().isEmpty();
    mnuyeni->setEnabled(filled);
    tbToolBar->setButtonEnabled(QStringLiteral("New"), filled);
}

// Clears without a question. Each box that held text runs tuskontrol, so New is off once the last
// one is empty. The labels and the result texts stay.
void Frmglas::alanlaribosalt()
{
    for (QLineEdit* field : boxes_)
        field->clear();
    box(1)->setFocus();
}

// Boxes 7 to 14, 21 and 22 enter none of the three texts; they are passed on only by Yazdırpw. The
// texts are set before accept, so they are ready when the dialog reports its result.
void Frmglas::ButTamam_Click()
{
    const auto text = [this](int number) { return box(number)->text(); };
    gozluksag = glassesEyeText(text(1), text(2), text(3));
    gozluksol = glassesEyeText(text(4), text(5), text(6));
    gozlukmetni = glassesNearLine(text(15), text(16), text(17), text(18), text(19), text(20));
    accept();
}

// Copies box to box by number, so the page has to use the same numbering from 1 to 22.
void Frmglas::Yazdırpw()
{
    frmglaspw& page = ui::Windows::get<frmglaspw>();
    page.lblisim->setText(sisim(lblisim->text()));
    page.lbltarih->setText(lbltarih->text());
    page.lbldoctor->setText(lbldoctor->text());
    for (int number = 1; number <= 22; ++number)
        page.box(number)->setText(box(number)->text());
    const std::pair<QLabel*, QLabel*> captions[] = {{page.LUzak, LUzak},
                                                    {page.LDaimi, LDaimi},
                                                    {page.LYakın, LYakın},
                                                    {page.Sph1, Sph1},
                                                    {page.Sph2, Sph2},
                                                    {page.Cyl1, Cyl1},
                                                    {page.Cyl2, Cyl2},
                                                    {page.Ax1, Ax1},
                                                    {page.Ax2, Ax2},
                                                    {page.LRenkCins, LRenkCins},
                                                    {page.Linterpupillermesafe, Linterpupillermesafe}};
    // The captions are copied as shown, in the current language. A label does not grow with its
    // text by itself, so each is resized after the change.
    for (const auto& [target, source] : captions) {
        target->setText(source->text());
        target->adjustSize();
    }
    page.lbldoctor->adjustSize();
}

void Frmglas::printCommand()
{
    // The page is filled first, so the wizard opens on the texts as they stand now.
    Yazdırpw();
    frmwizardglass& wizard = ui::Windows::get<frmwizardglass>();
    wizard.setWindowIcon(windowIcon());
    wizard.setWindowTitle(dilmetni(QStringLiteral("gozlukrecetesi")));
    wizard.lblisim->setText(lblisim->text());
    ui::showModal(&wizard, this);
}
