// The radiology report's editing as the user works it: Undo offered against the report as it
// was when the box got the focus, Find and Find next with their question and their "not
// found", and the font dialogs of the selection and of the window and the colour dialog.

#include "../exam/ExamFixture.h"
#include "core/DatabaseHandles.h"
#include "lang/dilmetni.h"
#include "platform/controls/Toolbar.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "radiology/FrmRad.h"
#include "support/windows/RecordWindowCases.h"
#include "support/TestToday.h"
#include "radiology/RadiologyPerson.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using radiologytest::person;
using testclock::today;
const QString report = u"Akciğer grafisi normal. Kalp gölgesi normal."_s;

class RadiologyEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(today);
        examtest::useLanguage(u"tr"_s);
        examtest::loadMain(person, u"1975"_s, 14, u"Radiology"_s);
    }

    static FrmRad& open() { return recordtest::openFor<FrmRad>(person); }

    static void close(FrmRad& window)
    {
        if (window.commandEnabled(u"mnukaydet"_s))
            ui::testing::answerMessageBox(ui::vbNo); // closing asks about the unsaved report
        ui::unload(&window);
    }

    static bool undoOffered(const FrmRad& window)
    {
        const bool item = window.menuItem(u"mnugerial"_s)->isEnabled();
        EXPECT_EQ(window.tbToolbar1->ButtonEnabled(u"Undo"_s), item) << "the button follows the item";
        return item;
    }

    static void focusReport(FrmRad& window)
    {
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(window.rtfText, &focus);
    }
};

TEST_F(RadiologyEditing, UndoIsOfferedWhileTheReportDiffersFromItsStateAtTheFocus)
{
    FrmRad& window = open();
    EXPECT_FALSE(undoOffered(window));
    // A change before the box first gets the focus (a sample loaded) is against nothing.
    window.rtfText->SetText(report);
    EXPECT_TRUE(undoOffered(window));

    focusReport(window);
    window.rtfText->Select(static_cast<int>(report.size()), 0);
    EXPECT_TRUE(undoOffered(window)) << "the focus alone changes nothing";
    window.rtfText->SetSelText(u"x"_s);
    EXPECT_TRUE(undoOffered(window));
    window.menuItem(u"mnugerial"_s)->trigger();
    EXPECT_EQ(window.rtfText->Text(), report);
    EXPECT_FALSE(undoOffered(window)) << "the report is again what it was at the focus";

    // The button runs the same command.
    QTest::keyClicks(window.rtfText, u"yz"_s);
    EXPECT_TRUE(undoOffered(window));
    window.tbToolbar1_ButtonClick(u"Undo"_s);
    EXPECT_EQ(window.rtfText->Text(), report);
    close(window);
}

TEST_F(RadiologyEditing, FindAndFindNextSelectTheNextMatchOrSayNothingWasFound)
{
    struct Case {
        const char* title;
        int selStart;
        int selLength;
        bool next;                 // Find next rather than Find
        std::optional<QString> asked; // the answer to Find's question; none: Cancel
        int foundAt;               // -1: the selection stays and "not found" is told
        int foundLength;
    };
    const Case cases[] = {
        {"from the caret, letter case ignored", 0, 0, false, u"NORMAL"_s, 16, 6},
        {"a selected match is found again", 16, 6, false, u"normal"_s, 16, 6},
        {"find next goes on after the selection", 16, 6, true, std::nullopt, 37, 6},
        {"inside a word", 0, 0, false, u"ölge"_s, 30, 4},
        {"find next on the last match", 37, 6, true, std::nullopt, -1, 0},
        {"only before the caret", 10, 0, false, u"akciğer"_s, -1, 0},
        {"an empty answer", 5, 2, false, QString(), 5, 2},
        {"Cancel", 5, 2, false, std::nullopt, 5, 2},
    };
    FrmRad& window = open();
    window.rtfText->SetText(report);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        window.rtfText->Select(c.selStart, c.selLength);
        const QString selected = report.mid(c.selStart, c.selLength);
        // The question first, then the message that nothing was found.
        if (!c.next) {
            const std::optional<QString> answer = c.asked;
            ui::testing::answerInputBox(
                [answer, selected](const ui::InputBoxRequest& request) -> std::optional<QString> {
                    EXPECT_EQ(request.prompt, dilmetni(u"inpbul"_s));
                    EXPECT_EQ(request.defaultText, selected) << "the selection is proposed";
                    return answer;
                });
        }
        bool told = false;
        if (c.foundAt < 0)
            ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
                told = true;
                EXPECT_EQ(box.text, dilmetni(u"msgbulunamadi"_s));
                EXPECT_EQ(box.icon(), ui::vbInformation);
                return ui::vbOK;
            });
        window.menuItem(c.next ? u"mnusonrakinibul"_s : u"mnubul"_s)->trigger();
        EXPECT_EQ(told, c.foundAt < 0);
        EXPECT_EQ(window.rtfText->SelStart(), c.foundAt < 0 ? c.selStart : c.foundAt);
        EXPECT_EQ(window.rtfText->SelLength(), c.foundAt < 0 ? c.selLength : c.foundLength);
    }
    // The edit toolbar's Find asks as the item does.
    window.rtfText->Select(0, 0);
    ui::testing::answerInputBox(u"kalp"_s);
    window.tbToolbar1_ButtonClick(u"Find"_s);
    EXPECT_EQ(window.rtfText->SelText(), u"Kalp"_s);
    close(window);
}

TEST_F(RadiologyEditing, FindAndSelectAllAreOfferedOnlyForAReportWithText)
{
    FrmRad& window = open();
    for (const char* item : {"mnubul", "mnutümünüseç", "mnuonizleme", "mnuyazdır"})
        EXPECT_FALSE(window.menuItem(QString::fromUtf8(item))->isEnabled()) << item;
    EXPECT_FALSE(window.tbToolbar1->ButtonEnabled(u"Find"_s));
    window.rtfText->SetText(report);
    window.rtfText->Select(3, 0);
    EXPECT_TRUE(window.menuItem(u"mnubul"_s)->isEnabled());
    EXPECT_TRUE(window.tbToolbar1->ButtonEnabled(u"Find"_s));
    EXPECT_FALSE(window.menuItem(u"mnusonrakinibul"_s)->isEnabled()) << "nothing selected to find next";
    window.menuItem(u"mnutümünüseç"_s)->trigger();
    EXPECT_EQ(window.rtfText->SelLength(), report.size());
    EXPECT_FALSE(window.menuItem(u"mnutümünüseç"_s)->isEnabled()) << "all is selected";
    EXPECT_TRUE(window.menuItem(u"mnusonrakinibul"_s)->isEnabled());
    close(window);
}

TEST_F(RadiologyEditing, TheSelectionsFontDialogFormatsItAndItsCancelChangesNothing)
{
    FrmRad& window = open();
    window.rtfText->SetText(report);
    window.rtfText->Select(0, 7);
    window.rtfText->SetSelFontSize(12);
    ui::testing::cancelFontDialog();
    window.menuItem(u"mnuyazıtipi"_s)->trigger();
    EXPECT_EQ(window.rtfText->SelFontSize(), 12);
    EXPECT_EQ(window.rtfText->SelBold(), false);

    ui::testing::answerFontDialog([](const ui::FontDialogRequest& request) -> std::optional<ui::FontDialogAnswer> {
        EXPECT_EQ(request.font.pointSizeF(), 12) << "preset from the selection";
        ui::FontDialogAnswer answer;
        answer.font = request.font;
        answer.font.setPointSizeF(16);
        answer.font.setBold(true);
        answer.font.setUnderline(true);
        answer.color = QColor(255, 0, 0);
        return answer;
    });
    window.menuItem(u"mnuyazıtipi"_s)->trigger();
    EXPECT_EQ(window.rtfText->SelFontSize(), 16);
    EXPECT_EQ(window.rtfText->SelBold(), true);
    EXPECT_EQ(window.rtfText->SelUnderline(), true);
    EXPECT_EQ(window.rtfText->SelColor(), 0x0000FF);
    EXPECT_TRUE(window.tbToolBar->ButtonValue(u"Bold"_s));
    EXPECT_TRUE(window.tbToolBar->ButtonValue(u"Underline"_s));
    EXPECT_EQ(window.ComFontSize->currentText(), u"16"_s);
    // The rest of the report keeps its format.
    window.rtfText->Select(10, 5);
    EXPECT_EQ(window.rtfText->SelBold(), false);
    close(window);
}

TEST_F(RadiologyEditing, TheColourDialogColoursTheSelectionAndItsCancelChangesNothing)
{
    FrmRad& window = open();
    window.rtfText->SetText(report);
    window.rtfText->Select(0, 7);
    ui::testing::answerColorDialog(QColor(0, 0, 255));
    window.cbrenk->click();
    EXPECT_EQ(window.rtfText->SelColor(), 0xFF0000);
    EXPECT_EQ(window.PicRenk->palette().color(QPalette::Window), QColor(0, 0, 255));
    ui::testing::cancelColorDialog();
    window.rtfText->Select(8, 7);
    window.cbrenk->click();
    EXPECT_EQ(window.rtfText->SelColor(), 0x000000) << "Cancel leaves the colour as it was";
    close(window);
}

TEST_F(RadiologyEditing, TheWindowsFontDialogSetsTheReportFontAndLeavesTheReportAlone)
{
    FrmRad& window = open();
    window.rtfText->SetText(report);
    const QString rtf = window.rtfText->TextRTF();
    ui::testing::answerFontDialog([](const ui::FontDialogRequest& request) -> std::optional<ui::FontDialogAnswer> {
        ui::FontDialogAnswer answer;
        answer.font = request.font;
        answer.font.setPointSizeF(14);
        answer.font.setItalic(true);
        answer.color = QColor(0, 128, 0);
        return answer;
    });
    window.menuItem(u"mnuyazitipi1"_s)->trigger();
    EXPECT_EQ(window.reportFont().size, 14);
    EXPECT_TRUE(window.reportFont().italic);
    EXPECT_EQ(window.rtfText->TextRTF(), rtf);
    EXPECT_EQ(window.menuItem(u"mnuyazitipi1"_s)->text(), dilmetni(u"yazitipi"_s));
    close(window);
}

} // namespace

namespace {

// A stored report ending in a bold run of its own font and size, for the typing after it.
QString reportEndingIn(const QString& last)
{
    return u"{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Liberation Serif;}"
           "{\\f1\\fnil\\fcharset162 Liberation Sans;}}"
           "\\pard\\li200\\f0\\fs24 Akci\\'f0er grafisi normal.\\par "
           "\\pard\\li200\\f1\\fs28\\b "_s +
           last + u"\\b0\\par}"_s;
}

// A click on the stored report's date in the window's date list, which loads that report.
void pickReport(FrmRad& window, qint64 count)
{
    for (int row = 0; row < window.Lsttarihler->count(); ++row) {
        QListWidgetItem* item = window.Lsttarihler->item(row);
        if (item->data(Qt::UserRole).toLongLong() == count)
            QTest::mouseClick(window.Lsttarihler->viewport(), Qt::LeftButton, {},
                              window.Lsttarihler->visualItemRect(item).center());
    }
    ASSERT_EQ(window.recordNumber(), count);
}

} // namespace

// A picked report is the box's content as it was read: typing at its end takes the report's last
// format, reports the change, goes back by Undo to the report as picked (never further, to
// the report before it), and what is saved is the edited report, read back when it is picked
// again. The box's own settings (the tab stops) stay with every report it shows.
TEST_F(RadiologyEditing, APickedReportIsEditedByTheKeysAndSavedAsTyped)
{
    FrmRad& window = open();
    const double tabs = window.rtfText->tabStopDistance();
    window.rtfText->SetTextRTF(reportEndingIn(u"Sonu\\'e7 A"_s));
    ASSERT_TRUE(window.saveCommand());
    const qint64 first = window.recordNumber();
    window.newCommand();
    window.txttarih->setDate(today.addDays(-1));
    window.rtfText->SetTextRTF(reportEndingIn(u"Sonu\\'e7 B"_s));
    ASSERT_TRUE(window.saveCommand());
    ASSERT_EQ(window.Lsttarihler->count(), 2);
    ui::show(&window);

    const auto pick = [&window](qint64 count) { pickReport(window, count); };
    pick(first);
    const QString picked = window.rtfText->Text();
    ASSERT_TRUE(picked.endsWith(u"Sonuç A"_s)) << picked.toStdString();
    EXPECT_FALSE(window.commandEnabled(u"mnukaydet"_s));
    EXPECT_EQ(window.rtfText->tabStopDistance(), tabs);

    window.rtfText->setFocus();
    QTest::keyClick(window.rtfText, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(window.rtfText, u" ek"_s);
    EXPECT_EQ(window.rtfText->Text(), picked + u" ek"_s);
    EXPECT_EQ(window.rtfText->SelFontName(), std::optional<QString>(u"Liberation Sans"_s));
    EXPECT_EQ(window.rtfText->SelFontSize(), std::optional<double>(14));
    EXPECT_EQ(window.rtfText->SelBold(), std::optional<bool>(true));
    EXPECT_TRUE(window.commandEnabled(u"mnukaydet"_s)) << "the typing is a change";
    for (int press = 0; press < 5; ++press)
        QTest::keyClick(window.rtfText, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.rtfText->Text(), picked) << "undone back to the report as picked, no further";

    QTest::keyClick(window.rtfText, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(window.rtfText, u" son"_s);
    window.menuItem(u"mnukaydet"_s)->trigger();
    EXPECT_FALSE(window.commandEnabled(u"mnukaydet"_s));
    pick(window.Lsttarihler->item(0)->data(Qt::UserRole).toLongLong() == first
             ? window.Lsttarihler->item(1)->data(Qt::UserRole).toLongLong()
             : window.Lsttarihler->item(0)->data(Qt::UserRole).toLongLong());
    EXPECT_TRUE(window.rtfText->Text().endsWith(u"Sonuç B"_s));
    pick(first);
    EXPECT_EQ(window.rtfText->Text(), picked + u" son"_s);
    EXPECT_EQ(window.rtfText->tabStopDistance(), tabs);
    close(window);
}

namespace {

// A report of a few pages: every paragraph a bold finding and its text in the other font.
QString longReport(const QString& finding)
{
    QString rtf = u"{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fnil\\fcharset162 Liberation Serif;}"
                  "{\\f1\\fnil\\fcharset162 Liberation Sans;}}\\pard\\li200\\ri1000\\f0\\fs24 "_s;
    for (int i = 1; i <= 60; ++i)
        rtf += u"\\b %1 %2:\\b0  \\f1 kesitlerde \\'fe\\'fcpheli lezyon izlenmedi.\\f0\\par "_s.arg(
            finding, QString::number(i));
    return rtf + u'}';
}

// Counts the times a widget is hidden.
class HideCounter : public QObject {
public:
    int hides = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::HideToParent)
            ++hides;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// A picked report takes the place of the one shown: the box is not emptied first (which laid the
// new report out once more and hid the scroll bar both reports need, for a moment), and what
// shows is the stored report, unchanged.
TEST_F(RadiologyEditing, APickedReportReplacesTheOneShownWithoutEmptyingTheBoxFirst)
{
    FrmRad& window = open();
    window.rtfText->SetTextRTF(longReport(u"Bulgu"_s));
    ASSERT_TRUE(window.saveCommand());
    const qint64 first = window.recordNumber();
    const QString firstReport = window.rtfText->TextRTF();
    window.newCommand();
    window.txttarih->setDate(today.addDays(-1));
    window.rtfText->SetTextRTF(longReport(u"Kontrol"_s));
    ASSERT_TRUE(window.saveCommand());
    const qint64 second = window.recordNumber();
    // A report stored without its plain text (as older rows are) replaces the shown one alike.
    dbCorvane.Execute(u"UPDATE [Physical Exam] SET [Physical Exam4] = NULL WHERE Count = ?"_s,
                      {dao::Value(first)});
    ui::show(&window);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.rtfText->verticalScrollBar()->isVisible()) << "the report is longer than its box";

    const auto pick = [&window](qint64 count) { pickReport(window, count); };
    HideCounter scrollBar;
    window.rtfText->verticalScrollBar()->installEventFilter(&scrollBar);
    QSignalSpy edited(window.rtfText->document(), &QTextDocument::contentsChange);
    pick(first);
    EXPECT_EQ(edited.count(), 0) << "the report shown before was emptied";
    EXPECT_EQ(scrollBar.hides, 0);
    EXPECT_TRUE(window.rtfText->verticalScrollBar()->isVisible());
    EXPECT_EQ(window.rtfText->TextRTF(), firstReport);
    EXPECT_TRUE(window.rtfText->Text().startsWith(u"Bulgu 1:"_s));
    EXPECT_FALSE(window.commandEnabled(u"mnukaydet"_s)) << "a picked report is unchanged";

    QSignalSpy editedAgain(window.rtfText->document(), &QTextDocument::contentsChange);
    pick(second);
    EXPECT_EQ(editedAgain.count(), 0);
    EXPECT_EQ(scrollBar.hides, 0);
    EXPECT_TRUE(window.rtfText->Text().startsWith(u"Kontrol 1:"_s));
    EXPECT_EQ(window.rtfText->RightMargin(), 9300);
    EXPECT_FALSE(window.commandEnabled(u"mnukaydet"_s));
    window.rtfText->verticalScrollBar()->removeEventFilter(&scrollBar);
    close(window);
}
