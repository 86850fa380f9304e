// The hidden-patients lock: closed at every start, opened with the "namepass" password and
// closed with one click on the main toolbar; and the marking dialog that chooses who is hidden.

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "services/HiddenLock.h"
#include "support/services/ServicesFixture.h"
#include "windowkit/Frmkey.h"
#include "windowkit/frmpass.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace servicestest;

namespace {

// The whole value of a person's Key field is compared with this one character, so the same
// character followed by a blank is a different value. Several tests below rest on that difference.
const QString mark = QStringLiteral("\u00AC");

// Answers to dialogs and message boxes are registered before the click that raises them, because
// the click returns only after the modal dialog has ended. A test that clicked first would have
// nothing ready to answer with.
class HiddenLock : public testing::Test {
protected:
    void SetUp() override { main = &mainwindowtest::startMainWindow(); }

    void click(const char* key) { main->tbToolBar->Button(QString::fromLatin1(key))->trigger(); }

    bool visible(const char* key) const { return main->tbToolBar->ButtonVisible(QString::fromLatin1(key)); }

    // The user types the password into the dialog and presses OK.
    void typePassword(const QString& password)
    {
        // The password is captured by value: the answer runs later, during the click that opens
        // the dialog, when the caller's temporary string is already gone.
        ui::testing::answerModal<frmpass>([password](frmpass& dialog) {
            dialog.txtsifre->setText(password);
            dialog.ButTamam->click();
        });
    }

    FrmMain* main = nullptr;
};

TEST_F(HiddenLock, ClosedAtStart)
{
    EXPECT_TRUE(isHiddenLockClosed());
    // The buttons show the state, not the action: "keyclose" is visible while the lock is closed,
    // and clicking it opens the lock. "keyopen" works the other way round.
    EXPECT_TRUE(visible("keyclose"));
    EXPECT_FALSE(visible("keyopen"));
    EXPECT_FALSE(visible("idpass"));
}

TEST_F(HiddenLock, OpensWithTheNamePasswordAndClosesWithOneClick)
{
    // The first opening sets the password: typed once, confirmed, typed again.
    ui::testing::answerModal<frmpass>([](frmpass& dialog) {
        dialog.txtsifre->setText(QStringLiteral("gizli1"));
        // This is registered inside the running answer, just before OK, because the first OK
        // raises the confirmation box. The dialog stays open after it for the second typing.
        ui::testing::answerMessageBox(ui::vbOK);
        dialog.ButTamam->click();
        dialog.txtsifre->setText(QStringLiteral("gizli1"));
        dialog.ButTamam->click();
    });
    click("keyclose");
    EXPECT_FALSE(isHiddenLockClosed());
    EXPECT_TRUE(visible("keyopen"));
    EXPECT_TRUE(visible("idpass"));
    EXPECT_EQ(sifreonayi, 0);

    click("keyopen");
    EXPECT_TRUE(isHiddenLockClosed());
    EXPECT_FALSE(visible("idpass"));

    // Reopening asks again; a wrong password leaves it closed.
    typePassword(QStringLiteral("yanlis"));
    // One click on "keyclose" uses both answers: first the dialog gets the wrong password, then
    // this one dismisses the box reporting it.
    ui::testing::answerMessageBox(ui::vbOK);
    click("keyclose");
    EXPECT_TRUE(isHiddenLockClosed());

    // The password set at the first opening must still work, so the failed attempt has not
    // replaced it.
    typePassword(QStringLiteral("gizli1"));
    click("keyclose");
    EXPECT_FALSE(isHiddenLockClosed());
}

TEST_F(HiddenLock, OnlyTheExactMarkHidesAndOnlyWhileClosed)
{
    EXPECT_FALSE(isPersonVisible(dao::Value(mark)));
    // There is no trimming in the comparison: the mark plus a blank leaves the person visible even
    // with the lock closed. An empty string and a null value do the same.
    EXPECT_TRUE(isPersonVisible(dao::Value(mark + QLatin1Char(' '))));
    EXPECT_TRUE(isPersonVisible(dao::Value(QString())));
    EXPECT_TRUE(isPersonVisible(dao::Value()));
    mainwindowtest::setLockOpen(*main, true);
    EXPECT_TRUE(isPersonVisible(dao::Value(mark)));
}

// --- The marking dialog ---------------------------------------------------------------------

struct Line {
    QString name;
    bool checked;
    // Comparing both members lets one EXPECT_EQ check the names, the check states and the order of
    // a whole list.
    bool operator==(const Line&) const = default;
};

// Copies texts and states into plain values, so the result can still be compared after the dialog
// and its items are gone.
QList<Line> linesOf(const Frmkey& dialog)
{
    QList<Line> lines;
    for (int row = 0; row < dialog.Lstkey->count(); ++row)
        lines.append(
            {dialog.Lstkey->item(row)->text(), dialog.Lstkey->item(row)->checkState() == Qt::Checked});
    return lines;
}

// Finds the line by name, so tests do not depend on the sort order. A name not in the list changes
// nothing, and a name listed twice is set on both lines.
void setChecked(Frmkey& dialog, const QString& name, bool checked)
{
    for (int row = 0; row < dialog.Lstkey->count(); ++row)
        if (dialog.Lstkey->item(row)->text() == name)
            dialog.Lstkey->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

class MarkingDialog : public HiddenLock {
protected:
    void SetUp() override
    {
        // The base must run first, since it sets the main pointer dereferenced on the next line.
        HiddenLock::SetUp();
        mainwindowtest::setLockOpen(*main, true);
        // The four persons cover the four stored forms of Key: the exact mark, the mark with a
        // blank, an empty string, and no value given. They are added out of name order so that the
        // sorting shows.
        addPerson(QStringLiteral("Veli"), {{"Key", dao::Value(mark)}});
        addPerson(QStringLiteral("ali"), {{"Key", dao::Value(mark + QLatin1Char(' '))}});
        addPerson(QStringLiteral("Ayşe"), {{"Key", ""}});
        addPerson(QStringLiteral("Can"));
    }

    // The act runs while showModal is waiting, so it may capture the test's locals by reference.
    // It has to end by closing the dialog, or showModal would not return.
    void showDialog(std::function<void(Frmkey&)> act)
    {
        ui::testing::answerModal<Frmkey>(std::move(act));
        ui::showModal(&ui::Windows::get<Frmkey>(), main);
    }
};

TEST_F(MarkingDialog, ListsEveryPersonInNameOrderWithTheHiddenChecked)
{
    QList<Line> lines;
    QStringList captions;
    showDialog([&](Frmkey& dialog) {
        lines = linesOf(dialog);
        captions = {dialog.Butİptal->text(), dialog.Buttamam->text()};
        dialog.Butİptal->click();
    });
    // Plain character order would put "ali" last, after "Veli"; here case does not count. "ali" is
    // also checked despite its trailing blank, although isPersonVisible does not take that value
    // as hidden.
    EXPECT_EQ(lines, (QList<Line>{{u"ali"_s, true}, {u"Ayşe"_s, false}, {u"Can"_s, false}, {u"Veli"_s, true}}));
    EXPECT_EQ(captions, (QStringList{dilmetni(QStringLiteral("iptal")), dilmetni(QStringLiteral("Tamam"))}));
}

TEST_F(MarkingDialog, OkWritesTheMarksOfEveryLine)
{
    showDialog([](Frmkey& dialog) {
        setChecked(dialog, QStringLiteral("Veli"), false);
        setChecked(dialog, QStringLiteral("Can"), true);
        dialog.Buttamam->click();
    });
    EXPECT_FALSE(ui::Windows::isLoaded<Frmkey>());
    // OK rewrites lines the user did not touch: "ali" was only listed as checked, and its value
    // becomes the exact mark.
    EXPECT_EQ(storedMark(QStringLiteral("ali")), dao::Value(mark)); // the blank is gone
    // Unchecking stores an empty string, not null.
    EXPECT_EQ(storedMark(QStringLiteral("Veli")), dao::Value(QString()));
    EXPECT_EQ(storedMark(QStringLiteral("Can")), dao::Value(mark));
    EXPECT_EQ(storedMark(QStringLiteral("Ayşe")), dao::Value(QString()));
}

TEST_F(MarkingDialog, CancelTheCloseBoxAndEscWriteNothing)
{
    bool openAfterEsc = false;
    showDialog([&](Frmkey& dialog) {
        setChecked(dialog, QStringLiteral("Veli"), false);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &esc);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &enter);
        // Read after both keys, so it proves that neither Esc nor Enter closed the dialog.
        openAfterEsc = ui::Windows::isLoaded<Frmkey>() && dialog.isVisible();
        dialog.Butİptal->click();
    });
    EXPECT_TRUE(openAfterEsc);
    showDialog([](Frmkey& dialog) {
        setChecked(dialog, QStringLiteral("Can"), true);
        dialog.close();
    });
    EXPECT_FALSE(ui::Windows::isLoaded<Frmkey>());
    EXPECT_EQ(storedMark(QStringLiteral("Veli")), dao::Value(mark));
    // The surviving blank is the strongest sign that nothing was written, since OK would have
    // removed it even without a change to this line.
    EXPECT_EQ(storedMark(QStringLiteral("ali")), dao::Value(mark + QLatin1Char(' ')));
    EXPECT_EQ(storedMark(QStringLiteral("Can")), dao::Value());
}

TEST_F(MarkingDialog, APersonGoneMeanwhileIsPassedOverAndNoOtherTouched)
{
    showDialog([](Frmkey& dialog) {
        // Another workstation renames Can to Cem while the dialog is open.
        dbPersonal.Execute(QStringLiteral("UPDATE \"IDCard\" SET \"Name\" = 'Cem' WHERE \"Name\" = 'Can'"));
        // The list was filled before the rename, so the line is still called Can while no stored
        // row has that name.
        setChecked(dialog, QStringLiteral("Can"), true);
        dialog.Buttamam->click();
    });
    EXPECT_EQ(storedMark(QStringLiteral("Cem")), dao::Value());
    EXPECT_EQ(storedMark(QStringLiteral("Veli")), dao::Value(mark));
    EXPECT_EQ(storedMark(QStringLiteral("Ayşe")), dao::Value(QString()));
}

// The person register cannot be written when OK is pressed (its table has gone meanwhile): the user
// is told in the program's language, the dialog stays open and no mark is changed.
TEST_F(MarkingDialog, MarksThatCannotBeWrittenAreReportedAndNoneChanges)
{
    QString reported;
    bool stillOpen = false;
    showDialog([&](Frmkey& dialog) {
        setChecked(dialog, QStringLiteral("Veli"), false);
        setChecked(dialog, QStringLiteral("Can"), true);
        dbPersonal.Execute(QStringLiteral("ALTER TABLE \"IDCard\" RENAME TO \"Gone\""));
        ui::testing::answerMessageBox([&reported](const ui::MessageBoxRequest& box) {
            reported = box.text;
            return int(ui::vbOK);
        });
        dialog.Buttamam->click();
        // Must be read here, because the dialog is cancelled before showDialog returns.
        stillOpen = ui::Windows::isLoaded<Frmkey>();
        // The table gets its name back before the act ends, so that storedMark can read it below.
        dbPersonal.Execute(QStringLiteral("ALTER TABLE \"Gone\" RENAME TO \"IDCard\""));
        dialog.Butİptal->click();
    });
    EXPECT_TRUE(reported.startsWith(dilmetni(QStringLiteral("msgdegisiklikyazilamadi"))))
        << reported.toStdString();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(storedMark(QStringLiteral("Veli")), dao::Value(mark));
    EXPECT_EQ(storedMark(QStringLiteral("Can")), dao::Value());
}

TEST_F(MarkingDialog, AnUnmarkedPersonBecomesVisibleWithTheLockClosed)
{
    showDialog([](Frmkey& dialog) {
        setChecked(dialog, QStringLiteral("Veli"), false);
        dialog.Buttamam->click();
    });
    // An open lock shows everyone, so the marks count only once it is closed again.
    mainwindowtest::setLockOpen(*main, false);
    EXPECT_TRUE(isPersonVisible(storedMark(QStringLiteral("Veli"))));
    // "ali" is hidden now only because OK turned the mark with a blank into the exact mark.
    EXPECT_FALSE(isPersonVisible(storedMark(QStringLiteral("ali"))));
}

// Uses the base fixture because MarkingDialog would add its four persons.
TEST_F(HiddenLock, AnEmptyRegistryGivesAnEmptyList)
{
    // Starting at -1 lets a result of 0 prove that the dialog was really shown and counted.
    int lines = -1;
    ui::testing::answerModal<Frmkey>([&](Frmkey& dialog) {
        lines = dialog.Lstkey->count();
        dialog.Buttamam->click();
    });
    ui::showModal(&ui::Windows::get<Frmkey>(), main);
    EXPECT_EQ(lines, 0);
}

} // namespace
