/*
 * Collects the drugs or side effects of a visit in a working grid while keeping the catalogue
 * behind them up to date. The hidden label txt_num links the parts: a pick in either list writes a
 * catalogue number into it, and its change signal loads that entry into the edit row. From there
 * butOK_Click stores the row in the catalogue, appends it to the grid and empties the boxes.
 * Nothing reaches the visit window until buttamam_Click copies the grid into the target, so
 * setTarget has to come before that. The field kind_ decides which catalogue, columns and colours
 * are in use.
 */
#include "smoking/frmsmokdrug.h"

#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBoxWidth.h"
#include "platform/controls/Twips.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "smoking/SmokeGrids.h"
#include "smoking/SmokeStep.h"
#include "windowkit/MainPictures.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/metnisec.h"
#include "platform/controls/ForeColor.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using smokecatalogue::Kind;

namespace {

// Both list boxes keep the catalogue number of an item under this role, so a click finds its entry
// by number and not by the text shown.
constexpr int numberRole = Qt::UserRole;

// Base and Text are the palette roles that item views and text boxes draw with. The palette is
// fetched after setGround, so whatever that call changed in it is kept.
void setBackground(QWidget& widget, QColor colour)
{
    controls::setGround(widget, colour);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Text, controls::textColourOn(colour, palette.color(QPalette::Text)));
    widget.setPalette(palette);
}

} // namespace

// The control pointers are null until placeControls has run, so everything that touches a control
// stands below that call. Captions and the look of the mode wait for onLoad.
frmsmokdrug::frmsmokdrug()
{
    setObjectName(u"frmsmokdrug"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Sizes are given in twips, 1440 to the inch. At 96 dpi 15 twips make a pixel, which gives 412
    // by 248 pixels here.
    setFixedSize(controls::twipsToPixels(QSize(6180, 3720)));
    // clang-format off
    controls::placeControls(this, {
        {List2, "List2", 120, 240, 1575, 2595},
        {Picture1, "Picture1", 1800, 120, 4215, 2895},
        {lilac, "lilac", 600, 0, 1000, 240, "Picture1"},
        {ldoz, "ldoz", 1920, 0, 800, 240, "Picture1"},
        {lmiktar, "lmiktar", 2880, 0, 700, 240, "Picture1"},
        {txt1, "txt1", 120, 240, 1455, 285, "Picture1"},
        {txt2, "txt2", 1800, 240, 735, 285, "Picture1"},
        {txt3, "txt3", 2760, 240, 615, 285, "Picture1"},
        {butOK, "butOK", 3480, 240, 255, 255, "Picture1"},
        {Butnew, "Butnew", 3720, 240, 255, 255, "Picture1"},
        {butdel, "butdel", 3960, 240, 255, 255, "Picture1"},
        {lnot, "lnot", 120, 540, 1000, 180, "Picture1"},
        {txtnot, "txtnot", 120, 720, 3375, 735, "Picture1"},
        {MSGrid1, "MSGrid1", 120, 1560, 3375, 1215, "Picture1"},
        {List1, "List1", 120, 525, 1455, 900, "Picture1"},
        {buttamam, "buttamam", 3120, 3240, 1215, 375},
        {butiptal, "butiptal", 4680, 3240, 1215, 375},
        {formname, "formname", 0, 0, 0, 0},
        {txt_num, "txt_num", 0, 0, 0, 0},
    });
    // clang-format on
    formname->hide();
    // A hidden label still holds its text and signals its changes, which is all that txt_num is
    // needed for.
    txt_num->hide();
    List1->hide();
    QFont bold(u"MS Sans Serif"_s);
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    List2->setFont(bold);
    setBackground(*List2, QColor(192, 255, 192));
    setBackground(*List1, QColor(255, 255, 192));
    txt1->setMaxLength(50);
    txt2->setMaxLength(100);
    txt3->setMaxLength(10);
    butOK->setIcon(QPixmap::fromImage(mainPicture(u"save"_s, 16)));
    Butnew->setIcon(QPixmap::fromImage(mainPicture(u"new"_s, 16)));
    butdel->setIcon(QPixmap::fromImage(mainPicture(u"delete"_s, 16)));
    // updateButtons runs only when a box changes and txt_num_Change only when the number does, so
    // the state for an empty edit row has to be set by hand.
    for (QPushButton* button : {butOK, Butnew, butdel})
        button->setEnabled(false);
    // Each call puts its second widget right after its first, so the pairs must form one chain in
    // this order; a pair moved elsewhere would break the sequence.
    setTabOrder(txt1, txt2);
    setTabOrder(txt2, txt3);
    setTabOrder(txt3, butOK);
    setTabOrder(butOK, buttamam);
    setTabOrder(buttamam, butiptal);
    setTabOrder(butiptal, Butnew);
    setTabOrder(Butnew, List1);
    setTabOrder(List1, butdel);
    setTabOrder(butdel, List2);
    setTabOrder(List2, MSGrid1);
    setTabOrder(MSGrid1, txtnot);

    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    // The one connection that loads an entry. Code that wants an entry in the edit row sets the
    // number and leaves the rest to this handler.
    connect(txt_num, &controls::Label::changed, this, &frmsmokdrug::txt_num_Change);
    for (QLineEdit* box : {txt1, txt2, txt3})
        connect(box, &QLineEdit::textChanged, this, &frmsmokdrug::updateButtons);
    connect(butOK, &QPushButton::clicked, this, &frmsmokdrug::butOK_Click);
    connect(Butnew, &QPushButton::clicked, this, &frmsmokdrug::Butnew_Click);
    connect(butdel, &QPushButton::clicked, this, &frmsmokdrug::butdel_Click);
    connect(MSGrid1, &controls::Grid::DblClick, this, &frmsmokdrug::MSGrid1_DblClick);
    connect(buttamam, &QPushButton::clicked, this, &frmsmokdrug::buttamam_Click);
    connect(butiptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    // The filter on txt1 catches its keys and focus changes, the one on the dialog itself its
    // paint events.
    txt1->installEventFilter(this);
    installEventFilter(this);
}

// Ends in drug mode whatever kind was set before, so a caller who wants side effects calls setMode
// after the load.
void frmsmokdrug::onLoad()
{
    MSGrid1->setWidensColumnsToTexts(true);
    buttamam->setText(dilmetni(u"Tamam"_s));
    butiptal->setText(dilmetni(u"iptal"_s));
    lilac->setText(dilmetni(u"ilac"_s));
    ldoz->setText(dilmetni(u"Doz"_s));
    lmiktar->setText(dilmetni(u"Miktar"_s));
    lnot->setText(dilmetni(u"Not"_s));
    setMode(Kind::Drug);
}

// Switches everything that depends on the kind. kind_ is set first because List2yaz, called at the
// end, reads it to choose the catalogue.
void frmsmokdrug::setMode(Kind kind)
{
    kind_ = kind;
    formname->setText(kind == Kind::Drug ? u"drug"_s : u"se"_s);
    if (kind == Kind::Drug) {
        smokegrids::setUpTreatmentGrid(*MSGrid1);
        setBackground(*List2, QColor(250, 200, 200));
        setBackground(*Picture1, QColor(250, 220, 220));
        txt2->resize(controls::twipsToPixels(QSize(735, 285)));
        txt3->show();
        lmiktar->show();
        lilac->setText(dilmetni(u"ilac"_s));
        ldoz->setText(dilmetni(u"Doz"_s));
    } else {
        smokegrids::setUpSideEffectGrid(*MSGrid1);
        setBackground(*List2, QColor(192, 255, 192));
        setBackground(*Picture1, QColor(220, 250, 220));
        // Side effects have no amount, so txt2 grows over the place of txt3: from 1800 it now
        // reaches 3270, past the left edge of txt3 at 2760, which is why txt3 is hidden.
        txt2->resize(controls::twipsToPixels(QSize(1470, 285)));
        txt3->hide();
        lmiktar->hide();
        lilac->setText(dilmetni(u"Yan Etki"_s));
        ldoz->setText(dilmetni(u"Tedavi"_s));
    }
    // The shading painted in eventFilter depends on kind_, so the dialog has to be drawn again.
    update();
    List2yaz();
}

// The grid is only pointed to, not owned, and must exist until OK is pressed. With null, OK just
// closes the dialog.
void frmsmokdrug::setTarget(controls::Grid* grid)
{
    target_ = grid;
}

// Refills the catalogue list. If the read fails the vector stays empty, and so does the list.
// Refilling emits no itemClicked, so the edit row is left alone.
void frmsmokdrug::List2yaz()
{
    List2->clear();
    std::vector<smokecatalogue::Entry> entries;
    runSmokeStep([&] { entries = smokecatalogue::entries(kind_); });
    for (const smokecatalogue::Entry& entry : entries) {
        auto* item = new QListWidgetItem(entry.name, List2);
        item->setData(numberRole, entry.number);
    }
}

// Runs on key release and not on a text change, so a name written into txt1 by the code does not
// open the suggestions.
void frmsmokdrug::txt1_KeyUp()
{
    if (txt1->text().isEmpty()) {
        List1->clear();
        List1->hide();
        return;
    }
    List1->clear();
    std::vector<smokecatalogue::Entry> found;
    const QString typed = txt1->text();
    runSmokeStep([&] { found = smokecatalogue::suggestions(kind_, typed); });
    QString previous;
    // Drops a name equal to its neighbour apart from outer spaces: "Abc", "Abc " and "Abd" give
    // two items, and the first "Abc" lends its number. The test of index is needed because the
    // unset previous would equal an empty first name.
    for (std::size_t index = 0; index < found.size(); ++index) {
        const QString trimmed = found[index].name.trimmed();
        if (index > 0 && trimmed == previous)
            continue;
        previous = trimmed;
        auto* item = new QListWidgetItem(found[index].name, List1);
        item->setData(numberRole, found[index].number);
    }
    if (List1->count() == 0) {
        List1->hide();
        return;
    }
    // The box grows by 225 twips an item up to four, so three items take 675. From five on it
    // stays at 1250 and the rest is scrolled to.
    controls::showUnderBox(*List1, *txt1, controls::twipsToPixels(List1->count() <= 4 ? 225 * List1->count() : 1250));
}

// Setting the number makes txt_num_Change load the entry, which fills the other boxes as well.
void frmsmokdrug::pick(const QListWidgetItem& item)
{
    txt1->setText(item.text());
    txt_num->setText(QString::number(item.data(numberRole).toLongLong()));
}

void frmsmokdrug::List1_Click()
{
    if (QListWidgetItem* item = List1->currentItem()) {
        // The pick has to come before the focus: the text it puts into txt1 enables butOK, and a
        // disabled button takes no focus.
        pick(*item);
        List1->hide();
        butOK->setFocus();
    }
}

void frmsmokdrug::txt1_LostFocus()
{
    // A click in the suggestions picks the clicked entry itself.
    if (List1->underMouse())
        return;
    // Only lengths are compared, and only with the first suggestion: seven characters typed
    // against a first suggestion of seven load its entry, while six leave the typed text as it is.
    if (List1->count() > 0 && List1->item(0)->text().size() == txt1->text().size())
        pick(*List1->item(0));
    List1->hide();
}

// Passes on just the number; the name and the other boxes follow from txt_num_Change.
void frmsmokdrug::List2_Click()
{
    if (QListWidgetItem* item = List2->currentItem())
        txt_num->setText(QString::number(item->data(numberRole).toLongLong()));
}

void frmsmokdrug::txt_num_Change()
{
    // An empty text converts to 0, which stands for no entry: deleting is switched off and the
    // boxes keep their contents.
    const qint64 number = txt_num->text().toLongLong();
    butdel->setEnabled(number != 0);
    if (number == 0)
        return;
    std::optional<smokecatalogue::Entry> entry;
    runSmokeStep([&] { entry = smokecatalogue::entryNumbered(kind_, number); });
    // Empty both when the read failed and when no entry has this number; the edit row then stays
    // untouched.
    if (!entry)
        return;
    txt1->setText(entry->name);
    txt2->setText(entry->dosage);
    // A drug's note replaces the box even when empty. An empty side effect note leaves what the
    // box already holds.
    if (kind_ == Kind::Drug) {
        txt3->setText(entry->amount);
        txtnot->setPlainText(entry->note);
    } else if (!entry->note.isEmpty()) {
        txtnot->setPlainText(entry->note);
    }
}

// Finds the stored entry by the typed name, not by txt_num, so changing the name of a loaded entry
// leads to a new entry or to another one of that name. The number in typed is therefore just 0.
void frmsmokdrug::storeEntry()
{
    const smokecatalogue::Entry typed{0, txt1->text(), txt2->text(), kind_ == Kind::Drug ? txt3->text() : QString(),
                                      txtnot->toPlainText()};
    std::optional<smokecatalogue::Entry> stored;
    // A failed lookup must end here, or it would look like an unknown name and the entry would be
    // added a second time.
    if (!runSmokeStep([&] { stored = smokecatalogue::entryNamed(kind_, typed.name); }))
        return;
    if (!stored) {
        if (runSmokeStep([&] { smokecatalogue::addEntry(kind_, typed); }, SmokeStepKind::Writes))
            List2yaz();
        return;
    }
    // Stored values are trimmed before comparing, so a stored "10 mg " against a typed "10 mg"
    // raises no question.
    const bool differs = typed.dosage != stored->dosage.trimmed() || typed.note != stored->note.trimmed() ||
                         (kind_ == Kind::Drug && typed.amount != stored->amount.trimmed());
    if (differs &&
        ui::MsgBox(dilmetni(u"kalicidegisiklik"_s), ui::vbYesNo | ui::vbQuestion, mainWindowCaption()) == ui::vbNo)
        return;
    runSmokeStep([&] { smokecatalogue::changeEntry(kind_, typed); }, SmokeStepKind::Writes);
}

// Looks the name up again, so a row is added only for a name the catalogue holds. The row takes
// the typed values, also when the user has refused to make them permanent.
void frmsmokdrug::appendEntry()
{
    std::optional<smokecatalogue::Entry> stored;
    const QString name = txt1->text();
    runSmokeStep([&] { stored = smokecatalogue::entryNamed(kind_, name); });
    if (!stored)
        return;
    // The old row count is the index of the new last row: with the header alone it is 1, and the
    // grid grows to 2.
    const int row = MSGrid1->Rows();
    MSGrid1->setRows(row + 1);
    MSGrid1->setTextMatrix(row, 0, txt1->text());
    MSGrid1->setTextMatrix(row, 1, txt2->text());
    if (kind_ == Kind::Drug)
        MSGrid1->setTextMatrix(row, 2, txt3->text());
}

void frmsmokdrug::butOK_Click()
{
    if (txt1->text().isEmpty())
        return;
    // Storing comes first because appendEntry needs the name in the catalogue, and clearing comes
    // last because both steps read the boxes.
    storeEntry();
    appendEntry();
    Butnew_Click();
    buttamam->setFocus();
}

// The emptied number runs txt_num_Change with 0, which disables butdel and loads nothing, so the
// boxes stay empty.
void frmsmokdrug::Butnew_Click()
{
    for (QLineEdit* box : {txt1, txt2, txt3})
        box->clear();
    txtnot->clear();
    txt_num->setText(QString());
}

void frmsmokdrug::butdel_Click()
{
    const qint64 number = txt_num->text().toLongLong();
    if (txt_num->text().isEmpty() || number == 0)
        return;
    std::optional<smokecatalogue::Entry> entry;
    runSmokeStep([&] { entry = smokecatalogue::entryNumbered(kind_, number); });
    // The question names the entry as stored, since txt1 may have been edited after loading. The
    // typed name serves only when the lookup gives nothing.
    const QString name = entry ? entry->name : txt1->text();
    if (ui::MsgBox(dilmetni(u"msgsilinecekkayit"_s) + name, ui::vbYesNo | ui::vbQuestion, mainWindowCaption()) !=
        ui::vbYes)
        return;
    runSmokeStep([&] { smokecatalogue::deleteEntry(kind_, number); }, SmokeStepKind::Writes);
    // Only the catalogue list is refreshed; rows already collected in the grid stay.
    List2yaz();
    Butnew_Click();
}

// Takes a row off the working list; the catalogue is not touched. Row 0 is the header. A single
// entry under it is removed by cutting the grid back to one row.
void frmsmokdrug::MSGrid1_DblClick()
{
    if (MSGrid1->Row() < 1)
        return;
    if (MSGrid1->Rows() == 2)
        MSGrid1->setRows(1);
    else
        MSGrid1->RemoveItem(MSGrid1->RowSel());
}

void frmsmokdrug::buttamam_Click()
{
    if (target_)
        smokegrids::copyRows(*MSGrid1, *target_);
    ui::unload(this);
}

// Any filled box can be cleared, but only a name makes an entry that can be stored: a dose alone
// enables Butnew and not butOK.
void frmsmokdrug::updateButtons()
{
    Butnew->setEnabled(!txt1->text().isEmpty() || !txt2->text().isEmpty() || !txt3->text().isEmpty());
    butOK->setEnabled(!txt1->text().isEmpty());
}

// Only looks on: each event still goes to the base class. On key release txt1 already holds the
// new text, as it changes on the press.
bool frmsmokdrug::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txt1) {
        if (event->type() == QEvent::KeyRelease)
            txt1_KeyUp();
        else if (event->type() == QEvent::FocusIn)
            metnisec(*this);
        else if (event->type() == QEvent::FocusOut)
            txt1_LostFocus();
    } else if (watched == this && event->type() == QEvent::Paint) {
        // Near white above, fading to the mode's shade over the lowest rows.
        QPainter painter(this);
        const int h = height();
        for (int y = 0; y <= h; ++y) {
            // With a height of 248, c stays at 255 down to row 143 and then falls by one a row to
            // 150 at the bottom, so only about the lowest 105 rows are shaded.
            const int c = std::min(255, h + 150 - y);
            painter.setPen(kind_ == Kind::Drug ? QColor(250, c, c) : QColor(c, 250, c));
            painter.drawLine(0, y, width(), y);
        }
    }
    return QDialog::eventFilter(watched, event);
}
