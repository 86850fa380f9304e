// Every window of the program typed through with the keys alone, in both languages, as a
// clinic's staff type: fast, with Tab, without looking. In every date box a letter and Tab
// leave the date as it was and put the focus in the next control; in every window that keeps a
// record, a change of any box the record stores turns Save on (F3 and File > Kaydet), and Esc
// from a text box then asks about the unsaved entries before the window closes.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "lenses/frmlens.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Toolbar.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "pregnancy/FrmGravid.h"
#include "recordkit/RecordWindow.h"
#include "services/ChangeSnapshots.h"
#include "support/TestToday.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"
#include "support/windows/EveryPage.h"
#include "support/windows/ProgramControl.h"
#include "support/windows/ProgramWindows.h"
#include "support/windows/SaveCommand.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using windowtest::ProgramWindow;

namespace windowkeys {
namespace {

using testclock::today;

struct KeysLanguage {
    const char* name;
    const char* setting;
    basic::RegionalSettings (*regional)();
};

const KeysLanguage turkishKeys{"Turkish", "tr", &basic::RegionalSettings::turkish};
const KeysLanguage englishKeys{"English", "en", &basic::RegionalSettings::englishUS};

std::string keysCaseName(const ::testing::TestParamInfo<std::tuple<ProgramWindow, KeysLanguage>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// The windows whose own rules settle unsaved entries on closing without a question: the
// pregnancy keeps the changes of a stored pregnancy and drops a new one, the control visit is
// saved by its own buttons and dropped by its close.
const QStringList closingWithoutQuestion{u"FrmGravid"_s, u"FrmControl"_s};

QWidget* focusedNow()
{
    return QApplication::focusWidget();
}

// The control Tab goes to from `from`, as Qt chooses it: the next in the focus chain that takes
// the focus by Tab, shown and enabled, and not an inner part of `from`.
QWidget* nextTabStop(QWidget* from)
{
    for (QWidget* at = from->nextInFocusChain(); at != nullptr && at != from; at = at->nextInFocusChain()) {
        if (at->window() != from->window() || from->isAncestorOf(at) || at->focusProxy() != nullptr)
            continue;
        if ((at->focusPolicy() & Qt::TabFocus) != 0 && at->isVisible() && at->isEnabled())
            return at;
    }
    return nullptr;
}

// The program's control a focused widget belongs to (a box's inner line edit is its box).
QString controlName(const QWidget* widget)
{
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget())
        if (windowtest::isProgramControl(at) && !at->objectName().startsWith(u"qt_"_s))
            return at->objectName();
    return u"<none>"_s;
}

bool reachable(const QWidget* control, const QWidget& window)
{
    return control->isVisibleTo(&window) && control->isEnabled() &&
           (control->focusPolicy() & Qt::TabFocus) != 0;
}

// What goes wrong when the user types a letter and Tab in each date box the window shows.
QStringList dateBoxFaults(QWidget& window, const QString& page)
{
    QStringList faults;
    for (QDateEdit* box : window.findChildren<QDateEdit*>()) {
        if (!windowtest::isProgramControl(box) || !reachable(box, window) || box->isReadOnly())
            continue;
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (focusedNow() != box)
            continue;
        const QDate before = box->date();
        const QString next = controlName(nextTabStop(box));
        servicestest::typeText(focusedNow(), u"Bş"_s);
        QTest::keyClick(focusedNow(), Qt::Key_Tab);
        QApplication::processEvents();
        const QString name = page + box->objectName();
        if (box->date() != before)
            faults << name + u": a letter and Tab changed the date to "_s + basic::shortDateText(box->date());
        if (controlName(focusedNow()) != next)
            faults << name + u": Tab put the focus in "_s + controlName(focusedNow()) + u" instead of "_s +
                          next;
    }
    return faults;
}

// Changes a box the way a user does with the keys: a digit into a text (any text box takes
// it, a number box too), the next entry of a list, a tick, the day before. False where the box
// offers nothing to change to.
bool changeByKeys(QWidget* box)
{
    QWidget* keys = focusedNow();
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && !combo->isEditable()) {
        if (combo->count() < 2 && !(combo->count() == 1 && combo->currentIndex() != 0))
            return false;
        QTest::keyClick(keys, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
    } else if (qobject_cast<QCheckBox*>(box))
        QTest::keyClick(keys, Qt::Key_Space);
    else if (qobject_cast<QDateEdit*>(box))
        QTest::keyClick(keys, Qt::Key_Down);
    else
        QTest::keyClick(keys, Qt::Key_7);
    QApplication::processEvents();
    return true;
}

bool isTextBox(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(box))
        return !text->isReadOnly();
    return box->inherits("richtext::RichTextBox");
}

bool isReadOnly(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(box))
        return text->isReadOnly();
    if (const auto* date = qobject_cast<const QAbstractSpinBox*>(box))
        return date->isReadOnly();
    return false;
}

// What a record needs before anything typed into it can be saved: the pregnancy's record date
// follows its last menstrual period.
void prepare(QWidget& window)
{
    if (auto* pregnancy = qobject_cast<FrmGravid*>(&window))
        pregnancy->txtSAT->setDate(today.addDays(-100));
}

class WindowKeys : public ::testing::TestWithParam<std::tuple<ProgramWindow, KeysLanguage>> {
protected:
    void SetUp() override
    {
        const KeysLanguage& language = std::get<1>(GetParam());
        servicestest::useLanguage(QString::fromLatin1(language.setting));
        basic::setRegionalSettings(language.regional());
        basic::setClockForTest(QDateTime(today, QTime(10, 30)));
        FrmMain& main = mainwindowtest::startMainWindow();
        servicestest::addPerson(windowtest::shownPerson(), {{"Year of Birth", dao::Value(u"1970"_s)}});
        mainwindowtest::loadPerson(main, windowtest::shownPerson());
    }

    // The focus leaves the window's boxes while it still stands, so no box hands it on from
    // its destructor.
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->hide();
        QApplication::processEvents();
    }

    QString name() const { return QString::fromLatin1(std::get<0>(GetParam()).name); }

    // The window opened as the program opens it, shown and active, as the user meets it.
    QWidget& openShown() const
    {
        QWidget& window = std::get<0>(GetParam()).open();
        prepare(window);
        ui::show(&window);
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        return window;
    }
};

TEST_P(WindowKeys, ALetterAndTabInEveryDateBoxLeaveTheDateAndGoOn)
{
    QWidget& window = openShown();
    QStringList faults;
    windowtest::onEveryPage(window, [&](const QString& page) { faults << dateBoxFaults(window, page); });
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// Every box the record stores, changed alone from a record just taken up, turns Save on.
TEST_P(WindowKeys, AChangeInEveryStoredBoxTurnsSaveOn)
{
    QWidget& window = openShown();
    auto* record = dynamic_cast<RecordWindow*>(&window);
    if (record == nullptr)
        GTEST_SKIP() << "keeps no record of the record-window kit";
    // Each box is changed alone in a new record, which a sale of lenses starts with a count
    // of lenses, by the window's own rule.
    const auto newRecord = [&] {
        record->alanlaribosalt();
        prepare(window);
        if (auto* lens = qobject_cast<frmlens*>(&window))
            lens->txtadet->setText(u"1"_s);
        record->Eskialan();
    };
    QStringList faults;
    int changed = 0;
    for (const recordkit::FieldBinding& row : record->bindings()) {
        QWidget* box = row.widget();
        if (!row.rules.stored || row.rules.plainText || !windowtest::isProgramControl(box) ||
            !windowtest::bringIntoView(window, *box) || !reachable(box, window) || isReadOnly(box))
            continue;
        newRecord();
        if (record->hasUnsavedEntries()) {
            faults << row.control + u": Save is on before any change"_s;
            continue;
        }
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (!box->isAncestorOf(focusedNow()) && focusedNow() != box)
            continue;
        if (!changeByKeys(box))
            continue;
        ++changed;
        if (!record->hasUnsavedEntries())
            faults << row.control + u" ("_s + row.field + u"): a change leaves Save off"_s;
    }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// A changed doctor (or, without a doctor box, another stored box that is not a text) and Esc
// from a text box: the question comes before the window closes, and Cancel keeps it open.
TEST_P(WindowKeys, EscOnAnUnsavedChangeAsks)
{
    QWidget& window = openShown();
    auto* record = dynamic_cast<RecordWindow*>(&window);
    if (record == nullptr || closingWithoutQuestion.contains(name()))
        GTEST_SKIP() << "asks by rules of its own";
    QWidget* changedBox = nullptr;
    QWidget* textBox = nullptr;
    for (const recordkit::FieldBinding& row : record->bindings()) {
        QWidget* box = row.widget();
        if (!row.rules.stored || row.rules.plainText || !box->isVisibleTo(&window) ||
            !reachable(box, window) || isReadOnly(box))
            continue;
        // A many-line text box first: Esc closes the window from it today.
        if (isTextBox(box) && box->objectName() != u"txtücret"_s &&
            (textBox == nullptr ||
             (qobject_cast<QPlainTextEdit*>(box) && !qobject_cast<QPlainTextEdit*>(textBox))))
            textBox = box;
        else if (!isTextBox(box) && (changedBox == nullptr || box->objectName() == u"comdoktor"_s))
            changedBox = box;
    }
    ASSERT_NE(changedBox, nullptr);
    ASSERT_NE(textBox, nullptr);
    changedBox->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (qobject_cast<QComboBox*>(changedBox) && qobject_cast<QComboBox*>(changedBox)->isEditable())
        servicestest::typeText(focusedNow(), u"Dr Kaya"_s);
    else
        ASSERT_TRUE(changeByKeys(changedBox));
    textBox->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    bool asked = false;
    // Cancel to saving, or No to clearing what cannot be saved yet, keeps the window open.
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
        asked = true;
        return box.buttons() == ui::vbYesNoCancel ? ui::vbCancel : ui::vbNo;
    });
    QTest::keyClick(focusedNow(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(asked) << changedBox->objectName().toStdString() << " changed, Esc in "
                       << textBox->objectName().toStdString();
    EXPECT_TRUE(ui::Windows::instance().isLoaded(&window)) << "Cancel keeps the window open";
    if (!asked)
        ui::testing::resetForTest(); // the answer no question took
}

// The inputs of a window the user can change with the keys, on any page, by name.
QStringList changeableInputs(QWidget& window)
{
    QStringList names;
    windowtest::onEveryPage(window, [&](const QString&) {
        for (QWidget* box : window.findChildren<QWidget*>()) {
            const bool input = qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box) ||
                               qobject_cast<QComboBox*>(box) || qobject_cast<QCheckBox*>(box) ||
                               qobject_cast<QAbstractSpinBox*>(box) || box->inherits("richtext::RichTextBox");
            if (input && windowtest::isProgramControl(box) && reachable(box, window) && !isReadOnly(box) &&
                !names.contains(box->objectName()))
                names << box->objectName();
        }
    });
    return names;
}

// The boxes a window outside the kit changes without offering Save, by a rule of its own.
const QHash<QString, QStringList>& boxesSavedByRulesOfTheirOwn()
{
    static const QHash<QString, QStringList> rules{
        // The card is saved with a valid birth entry only; a digit typed over it is none.
        {u"FrmMain"_s, {u"TxtDTarihi"_s}},
        // The formatting bar's font boxes format the selection: they are no part of the text.
        {u"FrmWrite"_s, {u"ComFontName"_s, u"ComFontSize"_s}},
        // A growth visit is a measurement or a note: its date alone is none.
        {u"frmpersantil"_s, {u"txttarih"_s}},
        // A smoking clinic's visit with nothing entered is none, whatever its date.
        {u"frmsmokcontrol"_s, {u"txttarih"_s}},
        // Entries saved only with the entry they are of: a dose with its vaccine, a result with
        // its test and value, a stock item with its firm and lens, an appointment with its
        // person's name, a catalogue entry with its name.
        {u"frmvaccin"_s, {u"txttarih"_s, u"txtfirma"_s, u"txtnot"_s}},
        {u"frmtest"_s, {u"txttarih"_s, u"comtest"_s, u"txtsonuç"_s, u"txtbirim"_s, u"txtmin"_s, u"txtmax"_s}},
        {u"frmlensstock"_s,
         {u"comFirma"_s, u"ComLens"_s, u"ComDioptr"_s, u"ComÇap"_s, u"ComRenk"_s, u"txtmaliyet"_s,
          u"txtfiyat"_s, u"txtstok"_s}},
        {u"frmappoint"_s, {u"txtsaat"_s, u"txtaçıklama"_s, u"txttelefon"_s}},
        {u"frmtestedit"_s, {u"txtbirim"_s, u"txtmin"_s, u"txtmax"_s, u"txtbilgi"_s}},
        {u"frmdemand"_s, {u"txtbirim"_s, u"txtmin"_s, u"txtmax"_s, u"txtbilgi"_s, u"txtistem"_s}},
        {u"frmdrug"_s, {u"txtadet"_s, u"txtkullanım"_s, u"txtaçıklama"_s, u"txtrecete"_s}},
    };
    return rules;
}

// Windows outside the kit in which the check finds faults not yet mended, each given by the
// start of the lines it names them with.
const QHash<QString, QStringList>& openSaveFaults()
{
    static const QHash<QString, QStringList> open{};
    return open;
}

// Every box of a window outside the kit that has a Save, changed alone in the window as it opens,
// turns Save on.
TEST_P(WindowKeys, AChangeInEveryBoxOfAWindowWithASaveTurnsItOn)
{
    QWidget* window = &openShown();
    if (dynamic_cast<RecordWindow*>(window) != nullptr || !windowtest::saveCommandOf(*window))
        GTEST_SKIP() << "has no Save of its own";
    const QStringList ownRules = boxesSavedByRulesOfTheirOwn().value(name());
    const QStringList open = openSaveFaults().value(name());
    QStringList faults;
    const QStringList inputs = changeableInputs(*window);
    for (const QString& name : inputs) {
        if (ownRules.contains(name))
            continue;
        auto* box = window->findChild<QWidget*>(name);
        if (box == nullptr || !windowtest::bringIntoView(*window, *box) || !reachable(box, *window))
            continue;
        const std::function<bool()> save = windowtest::saveCommandOf(*window);
        if (save()) {
            faults << name + u": Save is on before any change"_s;
        } else {
            box->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if ((box == focusedNow() || box->isAncestorOf(focusedNow())) && changeByKeys(box) && !save())
                faults << name + u": a change leaves Save off"_s;
        }
        // The next box in the window as it opens again.
        if (qobject_cast<FrmMain*>(window) != nullptr) {
            mainwindowtest::loadPerson(*static_cast<FrmMain*>(window), windowtest::shownPerson());
            continue;
        }
        ui::testing::answerMessageBox(ui::vbNo);
        ui::unload(window);
        ui::testing::resetForTest();
        QApplication::processEvents();
        window = &openShown();
    }
    faults.removeIf([&open](const QString& fault) {
        return std::any_of(open.begin(), open.end(),
                           [&fault](const QString& start) { return fault.startsWith(start); });
    });
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowKeys,
                         ::testing::Combine(::testing::ValuesIn(windowtest::programWindows()),
                                            ::testing::Values(turkishKeys, englishKeys)),
                         keysCaseName);

} // namespace
} // namespace windowkeys
