// The composer as a user meets it: the boxes it starts with, Send offered once sender,
// recipient and subject are filled in, the message and the names it writes, completion from
// the address list, and changing this workstation's address.

#include "MessagesTestSupport.h"
#include "messages/Frmmsggon.h"
#include "messages/frmmesajlar.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/Typing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace messagestest;

namespace {

// Entries come back in list order, so comparing two results also checks the sorting.
QStringList items(const QComboBox* box)
{
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names.append(box->itemText(i));
    return names;
}

// Each test starts with Reception stored as this workstation's address, which the composer puts in
// its sender box. The tests reach the composer through ui::Windows, so isLoaded tells whether Send
// or Cancel has closed it.
class MessageComposer : public ::testing::Test {
protected:
    void SetUp() override { setAddress(QStringLiteral("Reception")); }

    Frmmsggon& open() { return ui::Windows::get<Frmmsggon>(); }
    // Closes the composer and lets it go, so the next open() starts afresh.
    void close(Frmmsggon& composer)
    {
        // Send and Cancel unload the composer themselves; the check keeps one that is already gone
        // from being unloaded a second time.
        if (ui::Windows::isLoaded<Frmmsggon>())
            ui::unload(&composer);
        // Deferred deletions otherwise wait for an event loop, which the test body does not run.
        // Sending them here ends the old window before another is made.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(MessageComposer, WithAnEmptyFileSendIsOfferedOnceRecipientAndSubjectAreTyped)
{
    Frmmsggon& composer = open();
    EXPECT_EQ(composer.windowTitle(), QStringLiteral("Mesaj Yaz"));
    EXPECT_EQ(composer.ComKimden->currentText(), QStringLiteral("Reception"));
    EXPECT_TRUE(composer.ComKime->currentText().isEmpty());
    EXPECT_FALSE(composer.Butgönder->isEnabled());
    EXPECT_EQ(composer.ComKimden->focusPolicy(), Qt::ClickFocus) << "a filled box is out of the Tab order";
    EXPECT_NE(composer.ComKime->focusPolicy(), Qt::ClickFocus);

    servicestest::typeText(composer.ComKime->lineEdit(), QStringLiteral("Lab"));
    EXPECT_FALSE(composer.Butgönder->isEnabled()) << "no subject yet";
    servicestest::typeText(composer.txtkonu, QStringLiteral(" "));
    EXPECT_TRUE(composer.Butgönder->isEnabled()) << "a subject of blanks counts; the text may be empty";
}

TEST_F(MessageComposer, SendWritesTheMessageAndBothNames)
{
    // This must be in the file before the composer opens, because the recipient box starts with
    // the last record's recipient. It also takes number 1, so the message sent below is record 2.
    send(QStringLiteral("x"), QStringLiteral("Önceki Alıcı"), QStringLiteral("earlier"));
    Frmmsggon& composer = open();
    EXPECT_EQ(composer.ComKime->currentText(), QStringLiteral("Önceki Alıcı"))
        << "the last message's recipient";

    composer.ComKime->setEditText(QStringLiteral("Laboratuvar"));
    composer.txtkonu->setText(QStringLiteral("Kan sonuçları"));
    // The letter ş takes two bytes in UTF-8, so this shows that the limit counts characters: of
    // 300, 250 stay, where a limit of 250 bytes would keep only 125.
    composer.txtmesaj->setPlainText(QString(300, QChar(u'ş')));
    EXPECT_EQ(composer.txtmesaj->toPlainText().size(), 250) << "the box takes no more than the field";
    composer.Butgönder->click();
    EXPECT_FALSE(ui::Windows::isLoaded<Frmmsggon>());

    mesajkaydi sent;
    {
        // The MessageFile lives only in this block, so it is gone before the next composer works
        // with the same file.
        const MessageFile file;
        ASSERT_EQ(file.count(), 2);
        sent = file.read(2);
    }
    EXPECT_EQ(sent.sender, QStringLiteral("Reception"));
    EXPECT_EQ(sent.recipient, QStringLiteral("Laboratuvar"));
    EXPECT_EQ(sent.subject, QStringLiteral("Kan sonuçları"));
    EXPECT_EQ(sent.text, QString(250, QChar(u'ş')));
    // A new record starts unread and not yet announced. The recipient's messages window changes
    // the two marks separately: announced when it lists the message, unread after the message has
    // been chosen for five seconds.
    EXPECT_EQ(sent.unread, 1);
    EXPECT_EQ(sent.announced, 0);
    // Names stand in the order they were added, the sender first. Önceki Alıcı is absent because
    // send() only appends a message; it is the composer that adds the names.
    EXPECT_EQ(readAddressList(), (QStringList{QStringLiteral("Reception"), QStringLiteral("Laboratuvar")}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The next composer offers both names in both lists, sorted.
    Frmmsggon& next = open();
    EXPECT_EQ(items(next.ComKimden),
              (QStringList{QStringLiteral("Laboratuvar"), QStringLiteral("Reception")}));
    EXPECT_EQ(items(next.ComKime), items(next.ComKimden));
    // The last record is now the message just sent, so its recipient has taken the place of Önceki
    // Alıcı.
    EXPECT_EQ(next.ComKime->currentText(), QStringLiteral("Laboratuvar"));
    // Sending to the same name adds nothing; in another letter case it adds a second entry.
    next.ComKime->setEditText(QStringLiteral("LABORATUVAR"));
    next.txtkonu->setText(QStringLiteral("x"));
    next.Butgönder->click();
    // Names are compared with regard to letter case, so LABORATUVAR is new beside Laboratuvar,
    // while Reception, the sender again, is not added twice.
    EXPECT_EQ(readAddressList(), (QStringList{QStringLiteral("Reception"), QStringLiteral("Laboratuvar"),
                                              QStringLiteral("LABORATUVAR")}));
}

TEST_F(MessageComposer, CancelWritesNothing)
{
    Frmmsggon& composer = open();
    composer.ComKime->setEditText(QStringLiteral("Lab"));
    composer.txtkonu->setText(QStringLiteral("x"));
    // Recipient and subject are both filled in, so Send would be possible here; that nothing is
    // written is due to Cancel alone.
    composer.Butİptal->click();
    EXPECT_FALSE(ui::Windows::isLoaded<Frmmsggon>());
    EXPECT_EQ(countMessages(), 0);
    EXPECT_TRUE(readAddressList().isEmpty());
}

TEST_F(MessageComposer, ATypedBeginningIsCompletedFromTheList)
{
    // The names go into the list before the composer opens, so that its boxes are filled with
    // them.
    addToAddressList(QStringLiteral("Ahmet"));
    addToAddressList(QStringLiteral("Ali"));
    Frmmsggon& composer = open();
    QLineEdit* typed = composer.ComKime->lineEdit();
    // The box is emptied so that the first key typed is the whole beginning to complete.
    composer.ComKime->setEditText(QString());

    // The key gives a small a, which finds Ahmet whatever the letter case. The typed letter stays
    // as it is and the rest, hmet, is added as a selection, so the next key replaces it.
    QTest::keyClick(typed, Qt::Key_A);
    EXPECT_EQ(typed->text(), QStringLiteral("ahmet"));
    EXPECT_EQ(typed->selectedText(), QStringLiteral("hmet"));
    // The l replaces the selected hmet and leaves al, which fits Ali but not Ahmet.
    QTest::keyClick(typed, Qt::Key_L);
    EXPECT_EQ(typed->text(), QStringLiteral("ali"));
    EXPECT_EQ(typed->selectedText(), QStringLiteral("i"));
    // If Backspace completed too, the i would come back at once and the user could never shorten
    // the text.
    QTest::keyClick(typed, Qt::Key_Backspace);
    EXPECT_EQ(typed->text(), QStringLiteral("al")) << "Backspace removes the selection without completing";
    // Neither Send nor Cancel was pressed, so the composer is still loaded and has to be closed
    // here.
    close(composer);
}

TEST_F(MessageComposer, ARecipientTypedAndLeftJoinsOnlyTheRecipientsList)
{
    Frmmsggon& composer = open();
    composer.ComKime->setEditText(QStringLiteral("Yeni Kişi"));
    // The user leaves the box with Tab: it loses the focus.
    QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
    // The event is sent by hand so that the test does not depend on the window holding the real
    // focus.
    QCoreApplication::sendEvent(composer.ComKime->lineEdit(), &leaving);
    EXPECT_TRUE(items(composer.ComKime).contains(QStringLiteral("Yeni Kişi")));
    EXPECT_FALSE(items(composer.ComKimden).contains(QStringLiteral("Yeni Kişi")));
    composer.Butİptal->click();
    EXPECT_TRUE(readAddressList().isEmpty()) << "names typed but never sent are not kept";
}

TEST_F(MessageComposer, TheHiddenButtonChangesThisWorkstationsAddress)
{
    // The messages window is open before the address changes, so the test can see the new address
    // reach its label as well.
    frmmesajlar& messages = ui::Windows::get<frmmesajlar>();
    Frmmsggon& composer = open();
    composer.show();
    // Moving the mouse over the sender's label shows the button.
    EXPECT_TRUE(composer.ButLKimden->isHidden());
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(composer.LKimden, &move);
    EXPECT_FALSE(composer.ButLKimden->isHidden());

    ui::testing::answerInputBox([](const ui::InputBoxRequest& box) -> std::optional<QString> {
        EXPECT_EQ(box.defaultText, QStringLiteral("Reception"));
        return QStringLiteral("Doktor");
    });
    composer.ButLKimden->click();
    EXPECT_EQ(composer.ComKimden->currentText(), QStringLiteral("Doktor"));
    EXPECT_EQ(messages.Lmsgadres->text(), QStringLiteral("Doktor"));
    EXPECT_EQ(messageAddress(), QStringLiteral("Doktor"));
    EXPECT_TRUE(composer.ButLKimden->isHidden());

    // Cancelling the composer keeps the new address; an empty answer closes the composer.
    ui::testing::cancelInputBox();
    // click() needs the button enabled, not visible, so it works although the button was hidden
    // again after the change.
    composer.ButLKimden->click();
    EXPECT_FALSE(ui::Windows::isLoaded<Frmmsggon>());
    EXPECT_EQ(messageAddress(), QStringLiteral("Doktor"));
    EXPECT_EQ(countMessages(), 0);
}

TEST_F(MessageComposer, AMessageThatCannotBeWrittenStaysInTheComposer)
{
    Frmmsggon& composer = open();
    composer.ComKime->setEditText(QStringLiteral("Lab"));
    composer.txtkonu->setText(QStringLiteral("Sonuç"));
    composer.txtmesaj->setPlainText(QStringLiteral("yazılacak"));
    // The message file cannot be opened when Send is pressed: the user is told.
    ASSERT_TRUE(QFile::remove(messageFilePath()));
    // A folder under the file's own name makes opening fail for every user, where taking away
    // permissions would not stop root.
    ASSERT_TRUE(QDir().mkpath(messageFilePath()));
    QString told;
    ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
        told = box.text;
        return int(ui::vbOK);
    });
    composer.Butgönder->click();
    EXPECT_TRUE(told.endsWith(QDir::toNativeSeparators(messageFilePath()))) << told.toStdString();
    // This is an ASSERT because the lines below use the composer, which would be gone if Send had
    // unloaded it.
    ASSERT_TRUE(ui::Windows::isLoaded<Frmmsggon>());
    EXPECT_EQ(composer.txtmesaj->toPlainText(), QStringLiteral("yazılacak"));
    EXPECT_TRUE(readAddressList().isEmpty()) << "no names for a message not sent";
    close(composer);
}

} // namespace
