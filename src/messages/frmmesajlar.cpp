/*
 * Keeps a grid of one address's messages in step with the message file, driven by a one-second
 * timer. The stored view sets hidden option buttons through ayarlar, Gridyaz turns these into a
 * filter and appends the matching messages, and each row carries its record number. Choosing a row
 * writes that number into a hidden label, whose change signal enables deletion and restarts the
 * count towards marking the message read. Gridyaz only appends, so after a deletion or a change of
 * view Gridoluştur has to empty the grid first.
 */
#include "messages/frmmesajlar.h"

#include "core/IgnoringFailure.h"
#include "data/MessageFiles.h"
#include "lang/CaptionTable.h"
#include "lang/dilmetni.h"
#include "messages/Frmmsggon.h"
#include "messages/MessageWindowSupport.h"
#include "messages/frmayar.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/MenuBarFrame.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "services/WorkstationSlots.h"
#include "windowkit/MainPictures.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/frmabout.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>

namespace {

// These sizes are in twips and are converted on use: 6645 wide is 443 pixels at 96 dpi.
constexpr int windowWidth = 6645;
constexpr int bodyHeight = 3700;
constexpr int toolbarHeight = 600;
// Column of the message text. The columns before it, 0 to 2, are the ones widenColumns fits to
// their contents.
constexpr int textColumn = 3;

using E = controls::MenuEntry;

// clang-format off
const controls::MenuEntry menuEntries[] = {
    {E::Menu, "mnudosya", nullptr},
    {E::Item, "mnumesajyaz", "mnudosya"},
    {E::Item, "mnumesajal", "mnudosya"},
    {E::Item, "mnusil", "mnudosya"},
    {E::Item, "mnutümmesajlarısil", "mnudosya"},
    {E::Separator, "mnucizgi", "mnudosya"},
    {E::Item, "mnuçık", "mnudosya"},
    {E::Menu, "mnuyardım", nullptr},
    {E::Item, "mnuyardım1", "mnuyardım"},
    {E::Item, "mnuhakkında", "mnuyardım"},
};

// Menu items and their language keys; an item that opens a window ends in "...".
const struct {
    // Item names contain Turkish letters and are read as UTF-8; the language keys are plain ASCII
    // and are read as Latin-1.
    const char* item;
    const char* key;
    CaptionDecoration decoration;
} menuCaptions[] = {
    {"mnudosya", "Dosya", CaptionDecoration::AccessKey},
    {"mnumesajyaz", "mesajyaz", CaptionDecoration::AccessKeyEllipsis},
    {"mnumesajal", "mesajal", CaptionDecoration::AccessKey},
    {"mnusil", "Sil", CaptionDecoration::AccessKey},
    {"mnutümmesajlarısil", "tummesajlarisil", CaptionDecoration::AccessKey},
    {"mnuçık", "cik", CaptionDecoration::AccessKey},
    {"mnuyardım", "yardim", CaptionDecoration::AccessKey},
    {"mnuyardım1", "yardim", CaptionDecoration::AccessKey},
    {"mnuhakkında", "hakkinda", CaptionDecoration::AccessKeyEllipsis},
};

// Toolbar buttons: key, tooltip key, and the program picture each shows.
const struct {
    // One key serves as the name of the button, the name of its image and the case in
    // Toolbar1_ButtonClick. A row added here gets its image and button from buildToolbar, but a
    // click on it does nothing until Toolbar1_ButtonClick knows the key.
    const char* key;
    const char* toolTipKey;
    const char* picture;
} toolbarButtons[] = {
    {"mesajyaz", "mesajyaz", "mesaj"},
    {"mesajal", "mesajal", "envelope"},
    {"sil", "Sil", "delete"},
    {"ayar", "secenek", "option"},
};
// clang-format on

const char* const headerKeys[] = {"Kimden", "Konu", "Tarih", "Metin"};
// Goes with headerKeys index for index. The four add up to 5600 of the grid's 6015 twips before
// widenColumns runs. The loops over the columns use a literal 4, so a new column means changing
// both arrays and those loops.
const int columnWidths[] = {1000, 1200, 1400, 2000};

// Serves the failure text: messageFileStep hands the path to the report, while the data calls
// inside the steps take no path.
QString path()
{
    return messageFilePath();
}

} // namespace

frmmesajlar::frmmesajlar()
{
    setObjectName(QStringLiteral("frmmesajlar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    menuBar_ = new QMenuBar(this);
    body_ = new QWidget(this);
    body_->setFixedSize(controls::twipsToPixels(QSize(windowWidth, bodyHeight)));
    controls::placeBelowMenuBar(*this, *menuBar_, *body_);

    // Common parent of the four option buttons. Radio buttons exclude one another among siblings,
    // and hiding the parent hides them all.
    QWidget* viewOptions = nullptr;
    // clang-format off
    controls::placeControls(body_, {
        {Toolbar1, "Toolbar1", 0, 0, windowWidth, toolbarHeight},
        {Esel, "Esel", 360, 720, 6015, 255},
        {msgrid1, "msgrid1", 360, 960, 6015, 1455},
        {txtmesaj, "txtmesaj", 360, 2520, 6015, 1095},
        {Lmsgadres, "Lmsgadres", 0, 0, 0, 0},
        {lblsırano, "lblsırano", 0, 0, 0, 0},
        {saat, "saat", 0, 0, 0, 0},
        {viewOptions, "viewOptions", 0, 0, 0, 0},
        {opttümü, "opttümü", 0, 0, 0, 0, "viewOptions"},
        {optgünlük, "optgünlük", 0, 0, 0, 0, "viewOptions"},
        {optokunmamış, "optokunmamış", 0, 0, 0, 0, "viewOptions"},
        {optyeni, "optyeni", 0, 0, 0, 0, "viewOptions"},
    });
    // clang-format on
    for (QWidget* hidden : {static_cast<QWidget*>(Lmsgadres), static_cast<QWidget*>(lblsırano),
                            static_cast<QWidget*>(saat), viewOptions})
        hidden->hide();
    Esel->hide();
    txtmesaj->setReadOnly(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Only the interval is set here. onLoad starts the timer once an address is known, and süre
    // and süreyenile count its ticks as seconds.
    Timer1->setInterval(1000);

    buildMenus();
    buildToolbar();

    connect(Timer1, &QTimer::timeout, this, &frmmesajlar::Timer1_Timer);
    connect(msgrid1, &controls::Grid::SelChange, this, &frmmesajlar::msgrid1_SelChange);
    connect(lblsırano, &controls::Label::changed, this, &frmmesajlar::lblsırano_Change);
    // Switching a view on captions the window with the view's name.
    const struct {
        QRadioButton* option;
        const char* key;
    } views[] = {{opttümü, "tummesajlar"},
                 {optgünlük, "gunlukmesajlar"},
                 {optokunmamış, "okunmamismesajlar"},
                 {optyeni, "yenimesajlar"}};
    // Connected before onLoad calls ayarlar, so the button switched on there also gives the window
    // its first title. Each lambda copies the key pointer, which points to a string literal and so
    // stays valid after this local array is gone.
    for (const auto& view : views)
        connect(view.option, &QRadioButton::toggled, this, [this, key = view.key](bool on) {
            // The signal comes from the button going off as well as from the one coming on, and
            // only the latter may set the title.
            if (on)
                setWindowTitle(dilmetni(QString::fromUtf8(key)));
        });
}

void frmmesajlar::buildMenus()
{
    // Has to come first, as the connections below look up their menus and items in this set by
    // name.
    menus_ = controls::buildMenus(menuBar_, menuEntries);
    // aboutToShow is emitted before the menu appears, so the delete items are enabled or disabled
    // afresh at each opening.
    connect(menus_.menu(QStringLiteral("mnudosya")), &QMenu::aboutToShow, this, &frmmesajlar::mnudosya_Click);
    const struct {
        const char* item;
        void (frmmesajlar::*handler)();
    } commands[] = {{"mnumesajyaz", &frmmesajlar::mnumesajyaz_Click},
                    {"mnumesajal", &frmmesajlar::mnumesajal_Click},
                    {"mnusil", &frmmesajlar::mnusil_Click},
                    {"mnutümmesajlarısil", &frmmesajlar::mnutümmesajlarısil_Click},
                    {"mnuyardım1", &frmmesajlar::mnuyardım1_Click},
                    {"mnuhakkında", &frmmesajlar::mnuhakkında_Click}};
    for (const auto& command : commands)
        connect(menuItem(QString::fromUtf8(command.item)), &QAction::triggered, this, command.handler);
    connect(menuItem(QStringLiteral("mnuçık")), &QAction::triggered, this, [this] { ui::unload(this); });
}

void frmmesajlar::buildToolbar()
{
    // The list is filled and handed to the toolbar before any button is added, because the buttons
    // name their images by key.
    ImageList2 = new controls::ImageList(this);
    ImageList2->setObjectName(QStringLiteral("ImageList2"));
    for (const auto& button : toolbarButtons)
        ImageList2->Add(QString::fromLatin1(button.key),
                        mainPicture(QString::fromLatin1(button.picture), 22));
    Toolbar1->setImageList(ImageList2);
    for (const auto& button : toolbarButtons)
        Toolbar1->AddButton(QString::fromLatin1(button.key), controls::ButtonStyle::Default,
                            QString::fromLatin1(button.key));
    connect(Toolbar1, &controls::Toolbar::ButtonClick, this, &frmmesajlar::Toolbar1_ButtonClick);
}

void frmmesajlar::caption()
{
    for (const auto& entry : menuCaptions)
        if (QAction* action = menuItem(QString::fromUtf8(entry.item)))
            action->setText(decorated(dilmetni(QString::fromLatin1(entry.key)), entry.decoration));
    for (const auto& button : toolbarButtons)
        Toolbar1->setButtonToolTip(QString::fromLatin1(button.key),
                                   dilmetni(QString::fromLatin1(button.toolTipKey)));
}

// --- Load and unload ------------------------------------------------------------------------------

void frmmesajlar::onLoad()
{
    caption();
    Gridoluştur();
    Lmsgadres->setText(messageAddress());
    if (Lmsgadres->text().isEmpty()) {
        const QString address = askMessageAddress();
        if (address.isEmpty()) {
            // No address, no messages: the window closes without being shown.
            ui::unload(this);
            return;
        }
        Lmsgadres->setText(address);
        saveMessageAddress(address);
    }
    // Off before the list is filled. If Gridyaz finds a row to choose, the written record number
    // switches deletion on through lblsırano_Change; an empty list leaves it off.
    setDeleteEnabled(false);
    // Must precede Gridyaz, which takes its filter from the option buttons.
    ayarlar();
    Gridyaz();
    // Started last, so the early return above leaves the timer stopped. The pause inside Gridyaz
    // finds it inactive and does not start it either.
    Timer1->start();
}

void frmmesajlar::onUnload()
{
    // Counterpart of the start in onLoad: no tick reads or marks messages once the window is
    // unloaded.
    Timer1->stop();
}

// --- The list ---------------------------------------------------------------------------------------

void frmmesajlar::ayarlar()
{
    showMessageView(opttümü, optgünlük, optokunmamış, optyeni);
}

void frmmesajlar::Gridoluştur()
{
    msgrid1->Clear();
    // An empty list is one row, the fixed header. Messages therefore start at row 1, and Rows() -
    // 1 falls below FixedRows() exactly when there are none.
    msgrid1->setRows(1);
    msgrid1->setCols(4);
    msgrid1->setFixedRows(1);
    msgrid1->setFixedCols(0);
    for (int column = 0; column < 4; ++column) {
        msgrid1->setTextMatrix(0, column, dilmetni(QString::fromLatin1(headerKeys[column])));
        msgrid1->gridModel()->changeCell(
            0, column, [](controls::GridCell& cell) { cell.foreColor = controls::SystemColor::Highlight; });
        msgrid1->setColWidth(column, columnWidths[column]);
        msgrid1->setColAlignment(column, controls::GridAlignment::LeftCenter);
    }
}

void frmmesajlar::addRow(const ListedMessage& listed)
{
    const mesajkaydi& message = listed.message;
    // The cells travel as one text with tabs between them, in the order of headerKeys.
    msgrid1->AddItem(
        QStringList{message.sender, message.subject, message.date, message.text}.join(QLatin1Char('\t')));
    const int row = msgrid1->Rows() - 1;
    // The record number is the link from a row back to the file: choosing a row and marking it
    // read both go through it, so rows need not match record positions.
    msgrid1->setRowData(row, static_cast<std::int32_t>(listed.number));
    // Bold stands for unread, and Timer1_Timer tests the bold cell to decide whether the message
    // still has to be marked.
    if (message.unread != 0)
        for (int column = 0; column < 4; ++column)
            msgrid1->gridModel()->changeCell(row, column, [](controls::GridCell& cell) { cell.bold = true; });
}

void frmmesajlar::Gridyaz()
{
    // Pauses may nest. When mnusil_Click has already stopped the timer, this one finds it inactive
    // and leaves it so, and the outer pause starts it again.
    const TimerPause paused(Timer1);
    // The first view that is on, in the order today's, unread, new; else all.
    MessageView view = MessageView::All;
    if (optgünlük->isChecked())
        view = MessageView::Daily;
    else if (optokunmamış->isChecked())
        view = MessageView::Unread;
    else if (optyeni->isChecked())
        view = MessageView::New;
    // Taken once, so that one reading judges all messages against the same day even if midnight
    // passes meanwhile.
    const QDate today = basic::Date();
    // Filled inside the step and shown after it. If the file fails, the assignment does not
    // happen, the list stays empty and the grid keeps only the rows it had.
    QList<ListedMessage> listed;
    messageFileStep(path(), [&] {
        listed = listMessages(Lmsgadres->text(), [view, today](const mesajkaydi& message) {
            return passesView(view, message, today);
        });
    });
    for (const ListedMessage& row : listed)
        addRow(row);
    widenColumns();
    Sonsırayıseç();
}

void frmmesajlar::widenColumns()
{
    // The sender, subject and date show whole, the list then scrolling sideways; the text
    // column shows the start of the text, which the box under the list shows whole.
    for (int column = 0; column < textColumn; ++column)
        msgrid1->widenColumnToItsTexts(column);
}

void frmmesajlar::Sonsırayıseç()
{
    // With only the header, last is 0 and FixedRows() is 1, so nothing is chosen and the text box
    // and record number stay as they are. Callers that need them empty clear them beforehand.
    const int last = msgrid1->Rows() - 1;
    if (last < msgrid1->FixedRows())
        return;
    msgrid1->scrollTo(msgrid1->gridModel()->index(last, 0), QAbstractItemView::PositionAtTop);
    msgrid1->setRow(last);
    msgrid1->setCol(0);
    // Text and number are written here directly, so they do not depend on setRow and setCol
    // causing a SelChange.
    txtmesaj->setPlainText(msgrid1->TextMatrix(last, textColumn));
    lblsırano->setText(QString::number(msgrid1->RowData(last)));
}

void frmmesajlar::msgrid1_SelChange()
{
    const int row = msgrid1->Row();
    // The header or a row past the end is no message; the number and text chosen before then stay.
    if (row < msgrid1->FixedRows() || row >= msgrid1->Rows())
        return;
    lblsırano->setText(QString::number(msgrid1->RowData(row)));
    txtmesaj->setPlainText(msgrid1->TextMatrix(row, textColumn));
}

void frmmesajlar::lblsırano_Change()
{
    setDeleteEnabled(!lblsırano->text().isEmpty());
    // A new choice starts the five seconds afresh. Clearing the number leaves the count alone, as
    // the timer marks nothing without a number.
    if (!lblsırano->text().isEmpty())
        süre = 0;
}

void frmmesajlar::setDeleteEnabled(bool enabled)
{
    menuItem(QStringLiteral("mnusil"))->setEnabled(enabled);
    Toolbar1->setButtonEnabled(QStringLiteral("sil"), enabled);
}

// --- The timer ---------------------------------------------------------------------------------------

void frmmesajlar::Timer1_Timer()
{
    saat->setText(basic::longTimeText(basic::Time()));
    // Two counts of the same ticks: süre runs to 5 and starts again at a new choice, süreyenile
    // runs to 15 and starts again after each look for new messages.
    ++süre;
    ++süreyenile;
    if (süre >= 5) {
        // The chosen message has stayed chosen for five seconds: read.
        const int row = msgrid1->Row();
        // An empty label converts to 0, which stands for no chosen message.
        const qint64 number = lblsırano->text().toLongLong();
        // The bold test keeps the file from being written again every five seconds for a message
        // that is already read.
        if (number != 0 && row >= msgrid1->FixedRows() && row < msgrid1->Rows() && msgrid1->CellFontBold()) {
            for (int column = 0; column < 4; ++column)
                msgrid1->gridModel()->changeCell(row, column,
                                                 [](controls::GridCell& cell) { cell.bold = false; });
            // A failure puts up a message box, and while it waits for the user further ticks could
            // otherwise start the same work again.
            const TimerPause paused(Timer1);
            messageFileStep(path(), [this, row] { markMessageRead(msgrid1->RowData(row)); });
        }
        // Reset even if nothing was marked, so the test above runs once in five ticks and not at
        // each tick from then on.
        süre = 0;
    }
    if (süreyenile >= 15) {
        Mesajyenile();
        süreyenile = 0;
    }
}

void frmmesajlar::Mesajyenile()
{
    {
        const TimerPause paused(Timer1);
        // A row index is enough to remember the choice: new messages are appended at the end, so
        // with row 3 chosen and two added, row 3 is still the same message.
        const int remembered = msgrid1->Row();
        QList<ListedMessage> listed;
        // The filter looks at announced alone and not at the chosen view, so a message not yet
        // announced is added in any view, even an older one while today's are shown.
        messageFileStep(path(), [&] {
            listed = listMessages(Lmsgadres->text(),
                                  [](const mesajkaydi& message) { return message.announced == 0; });
        });
        for (const ListedMessage& row : listed)
            addRow(row);
        // Without new messages the grid is not touched and no sound is made, so a quiet look goes
        // unnoticed.
        if (!listed.isEmpty()) {
            widenColumns();
            ui::Beep();
            msgrid1->setRow(remembered);
            msgrid1->setCol(0);
        }
    }
    // Needed here as well as in Timer1_Timer, because mnumesajal_Click calls this method directly;
    // the next automatic look is then again fifteen ticks away.
    süreyenile = 0;
}

// --- Commands ------------------------------------------------------------------------------------------

void frmmesajlar::mnudosya_Click()
{
    qint64 count = 0;
    // A count that cannot be read is taken as 0, which keeps deleting all messages disabled.
    if (!messageFileStep(path(), [&count] { count = countMessages(); }))
        count = 0;
    // Deleting is offered only while no other workstation runs; when the workstation file
    // cannot be read, it is not offered.
    int alone = 1;
    ignoringFailure([&alone] { alone = agdosyasiniac(); });
    menuItem(QStringLiteral("mnutümmesajlarısil"))->setEnabled(count != 0 && alone == 0);
    menuItem(QStringLiteral("mnusil"))->setEnabled(alone == 0);
}

void frmmesajlar::mnumesajyaz_Click()
{
    Frmmsggon& composer = ui::Windows::get<Frmmsggon>();
    // Shown only if still loaded after the fetch, the same test openMessagesWindow makes for this
    // window.
    if (ui::Windows::isLoaded<Frmmsggon>())
        ui::showModal(&composer, this);
}

void frmmesajlar::mnumesajal_Click()
{
    Esel->setMinimum(0);
    Esel->setMaximum(500);
    Esel->setValue(0);
    Esel->show();
    // The bar does not measure any work: it runs from 0 to 500 and is hidden again before the file
    // is read by Mesajyenile.
    for (int step = 0; step < 500; ++step)
        Esel->setValue(Esel->value() + 1);
    Esel->hide();
    Mesajyenile();
}

void frmmesajlar::mnusil_Click()
{
    // Holds until the method ends, so no tick can add rows or mark a message between the deletion
    // and the rebuilt list.
    const TimerPause paused(Timer1);
    // Copied out before the label is cleared below.
    const qint64 number = lblsırano->text().toLongLong();
    messageFileStep(path(), [number] { deleteMessage(number); });
    // Cleared by hand because Sonsırayıseç writes nothing when the rebuilt list is empty. The
    // empty number also disables deletion through lblsırano_Change. The list is read again even if
    // the deletion failed.
    lblsırano->setText(QString());
    txtmesaj->clear();
    Gridoluştur();
    Gridyaz();
}

void frmmesajlar::mnutümmesajlarısil_Click()
{
    if (ui::MsgBox(dilmetni(QStringLiteral("msgmesajlarisil")), ui::vbYesNo + ui::vbQuestion,
                   mainWindowCaption()) == ui::vbNo)
        return;
    const TimerPause paused(Timer1);
    // Only this workstation's messages: the others' stay for their workstations.
    messageFileStep(path(), [this] { deleteMessagesOf(Lmsgadres->text()); });
    // Same order as in mnusil_Click: number and text are emptied first, then the grid, and only
    // then is the list read.
    lblsırano->setText(QString());
    txtmesaj->clear();
    Gridoluştur();
    Gridyaz();
}

void frmmesajlar::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("mesajyaz")) {
        mnumesajyaz_Click();
    } else if (key == QLatin1String("mesajal")) {
        mnumesajal_Click();
    } else if (key == QLatin1String("sil")) {
        // The button makes its own check because mnudosya_Click settles only the menu items. If
        // the check fails, alone keeps its 1 and nothing is deleted.
        int alone = 1;
        ignoringFailure([&alone] { alone = agdosyasiniac(); });
        if (alone == 0)
            mnusil_Click();
    } else if (key == QLatin1String("ayar")) {
        ui::showModal(&ui::Windows::get<frmayar>(), this);
        // Done whether the dialog was confirmed or cancelled. After a cancel the settings still
        // give the view already shown, and the list is just read afresh.
        ayarlar();
        msgrid1->setRows(1);
        Gridoluştur();
        Gridyaz();
    }
}

void frmmesajlar::mnuyardım1_Click()
{
    showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(QStringLiteral("Mesaj")));
}

void frmmesajlar::mnuhakkında_Click()
{
    ui::showModal(&ui::Windows::get<frmabout>(), this);
}
