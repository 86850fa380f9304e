/*
 * Collects sender, recipient, subject and text, and appends them as one message to the message
 * file. onLoad fills in what is already known and then the name lists, and each later change of
 * sender, recipient or subject runs tuskontrol, which decides whether Send is enabled. Reads and
 * writes of the message file and the address list run inside messageFileStep, whose result decides
 * on sending whether the window may close. Names typed meanwhile join the lists in memory and
 * reach the shared list only after a message has been written.
 */
#include "messages/Frmmsggon.h"

#include "data/MessageFiles.h"
#include "lang/dilmetni.h"
#include "messages/MessageWindowSupport.h"
#include "messages/frmmesajlar.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ForeColor.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

Frmmsggon::Frmmsggon()
{
    setObjectName(QStringLiteral("Frmmsggon"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(4800, 3330)));
    // Without tracking, Qt reports mouse moves only while a button is held. The window needs it to
    // hide `ButLKimden` again, the label below to bring it up.
    setMouseTracking(true);

    // clang-format off
    controls::placeControls(this, {
        {LKimden, "LKimden", 120, 150, 1215, 255},
        {ButLKimden, "ButLKimden", 120, 120, 1215, 315},
        {ComKimden, "ComKimden", 1440, 120, 3135, 315},
        {LKime, "LKime", 120, 570, 1215, 255},
        {ComKime, "ComKime", 1440, 540, 3135, 315},
        {LKonu, "LKonu", 120, 990, 1215, 255},
        {txtkonu, "txtkonu", 1440, 960, 3135, 285},
        {LMesaj, "LMesaj", 120, 1380, 1215, 255},
        {txtmesaj, "txtmesaj", 1440, 1350, 3135, 1095},
        {Butİptal, "Butİptal", 120, 2580, 1215, 375},
        {Butgönder, "Butgönder", 3360, 2580, 1215, 375},
    });
    // clang-format on

    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    for (QLabel* label : {LKimden, LKime, LKonu, LMesaj})
        controls::setForeColor(*label, highlight);
    ButLKimden->hide();
    LKimden->setMouseTracking(true);
    LKimden->installEventFilter(this);

    // Both boxes complete a typed beginning from their lists, sorted.
    for (QComboBox* box : {ComKimden, ComKime}) {
        new controls::ComboTypeAhead(box);
        // Enter does not add the typed text to the list; keepTypedName does that when the focus
        // leaves.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->installEventFilter(this);
        // The box and its edit field are both watched, and eventFilter accepts a focus loss from
        // either. lineEdit() is null for a box that is not editable, so the boxes must be editable
        // by this point.
        box->lineEdit()->installEventFilter(this);
        connect(box, &QComboBox::currentTextChanged, this, &Frmmsggon::tuskontrol);
    }
    connect(txtkonu, &QLineEdit::textChanged, this, &Frmmsggon::tuskontrol);
    connect(txtmesaj, &QPlainTextEdit::textChanged, this, &Frmmsggon::limitMessageText);

    // Otherwise Enter in a field of the dialog could press one of these buttons, Send included.
    for (QPushButton* button : {ButLKimden, Butİptal, Butgönder})
        button->setAutoDefault(false);
    connect(ButLKimden, &QPushButton::clicked, this, &Frmmsggon::ButLKimden_Click);
    connect(Butİptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(Butgönder, &QPushButton::clicked, this, &Frmmsggon::Butgönder_Click);
}

void Frmmsggon::onLoad()
{
    setWindowTitle(dilmetni(QStringLiteral("mesajyaz")));
    LKimden->setText(dilmetni(QStringLiteral("Kimden")));
    ButLKimden->setText(dilmetni(QStringLiteral("Kimden")));
    LKime->setText(dilmetni(QStringLiteral("Kime")));
    LKonu->setText(dilmetni(QStringLiteral("Konu")));
    LMesaj->setText(dilmetni(QStringLiteral("Mesaj")));
    Butİptal->setText(dilmetni(QStringLiteral("iptal")));
    Butgönder->setText(dilmetni(QStringLiteral("gonder")));

    // This workstation's address as the sender.
    const frmmesajlar* messages = ui::Windows::find<frmmesajlar>();
    // An open message window's label takes precedence; messageAddress() is asked only when there
    // is no such window.
    ComKimden->setEditText(messages ? messages->Lmsgadres->text() : messageAddress());
    // The recipient of the last message in the file, whoever wrote it.
    messageFileStep(messageFilePath(), [this] {
        const MessageFile file;
        // Messages are counted from 1, so with 12 in the file read(12) gives the last. With an
        // empty file the recipient is left as it is.
        if (file.count() > 0)
            ComKime->setEditText(file.read(file.count()).recipient);
    });
    // A box filled already is left out of the Tab key's order.
    for (QComboBox* box : {ComKimden, ComKime})
        if (!box->currentText().isEmpty())
            box->setFocusPolicy(Qt::ClickFocus);
    // Sets the first state of Send directly, since fields that stayed empty have sent no change
    // signal.
    tuskontrol();
    Listeleriyaz();
}

void Frmmsggon::Listeleriyaz()
{
    QStringList names;
    // The names are read once for both boxes. If the step does not run, `names` stays empty and
    // the boxes get no entries from it.
    messageFileStep(addressListPath(), [&names] { names = readAddressList(); });
    for (QComboBox* box : {ComKimden, ComKime}) {
        // Filling the list leaves the typed text as it is.
        const QString text = box->currentText();
        box->addItems(names);
        box->model()->sort(0);
        // Adding entries to an empty combo box makes Qt select the first one, which would replace
        // the sender or recipient already filled in.
        box->setEditText(text);
    }
}

void Frmmsggon::ListeleriKimden()
{
    messageFileStep(addressListPath(), [this] { addToAddressList(ComKimden->currentText()); });
}

void Frmmsggon::ListeleriKime()
{
    messageFileStep(addressListPath(), [this] { addToAddressList(ComKime->currentText()); });
}

void Frmmsggon::tuskontrol()
{
    // The message text is not required. Nothing is trimmed, so a single space counts as filled in.
    Butgönder->setEnabled(!txtkonu->text().isEmpty() && !ComKime->currentText().isEmpty() &&
                          !ComKimden->currentText().isEmpty());
}

void Frmmsggon::keepTypedName(QComboBox* box)
{
    // A name typed but not in the list joins this box's list until the composer closes.
    const QString text = box->currentText();
    // The comparison is exact and minds case, so "Ali" and "ali" are two entries, while a name
    // already listed is not added twice.
    if (text.isEmpty() || box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    box->addItem(text);
    box->model()->sort(0);
    // Adding and sorting can change which entry is current, so the typed text is put back last.
    box->setEditText(text);
}

void Frmmsggon::limitMessageText()
{
    // The message field holds 250 characters; the box takes no more.
    const QString text = txtmesaj->toPlainText();
    if (text.size() <= messageTextWidth)
        return;
    // setPlainText would signal textChanged and call this method again from within itself.
    const QSignalBlocker quiet(txtmesaj);
    txtmesaj->setPlainText(text.left(messageTextWidth));
    // setPlainText puts the cursor at the start, so it is moved behind the text that was kept. The
    // cut is made at the end: of 300 pasted characters the first 250 stay, and a character typed
    // into the middle of a full text pushes out the last one.
    txtmesaj->moveCursor(QTextCursor::End);
}

void Frmmsggon::ButLKimden_Click()
{
    const QString address = askMessageAddress(ComKimden->currentText());
    // An empty answer closes the whole composer, unsent text included, and leaves the stored
    // address unchanged.
    if (address.isEmpty()) {
        ui::unload(this);
        return;
    }
    ComKimden->setEditText(address);
    // The new address goes to the composer, to the message window if one is open, and to the
    // stored setting, so that all three agree.
    if (frmmesajlar* messages = ui::Windows::find<frmmesajlar>())
        messages->Lmsgadres->setText(address);
    saveMessageAddress(address);
    ButLKimden->hide();
}

void Frmmsggon::Butgönder_Click()
{
    const mesajkaydi message = newMessage(ComKimden->currentText(), ComKime->currentText(), txtkonu->text(),
                                          txtmesaj->toPlainText());
    // A message that could not be written stays in the composer, to be sent again.
    if (!messageFileStep(messageFilePath(), [&message] { appendMessage(message); }))
        return;
    // The addresses are added only after the message is written, so a failed send adds none. Their
    // own results are not checked: the message is already in the file, and keeping the window open
    // would invite sending it twice.
    ListeleriKimden();
    ListeleriKime();
    ui::unload(this);
}

bool Frmmsggon::eventFilter(QObject* watched, QEvent* event)
{
    // Once shown, the button covers the label, so later moves there reach the button instead.
    if (watched == LKimden && event->type() == QEvent::MouseMove) {
        ButLKimden->show();
        ButLKimden->raise();
        return true; // not on to the window, whose free area hides the button
    }
    // The event is only observed here and still goes on to the base class below.
    if (event->type() == QEvent::FocusOut) {
        for (QComboBox* box : {ComKimden, ComKime})
            if (watched == box || watched == box->lineEdit())
                keepTypedName(box);
    }
    return QDialog::eventFilter(watched, event);
}

void Frmmsggon::mouseMoveEvent(QMouseEvent* event)
{
    // Over the window's free area the address button hides again.
    ButLKimden->hide();
    QDialog::mouseMoveEvent(event);
}
