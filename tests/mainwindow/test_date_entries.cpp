// Every date and time box of every window, found from the window's widgets, is the program's
// one date or time entry, and takes a date typed as the user types it: in both languages and
// both regional settings, a table of forms of several dates (with the separators, digits
// alone, a two-digit year) typed key by key after entering the box by Tab and by Shift+Tab,
// then Tab. The boxes a choice shows are brought before the user by that choice (a page, a
// tick, a list's entry, or the mode a caller opens the window in). The box then holds the date
// typed and shows it in its form, or it kept the focus and the window said why (a date its
// rules refuse); it never holds another date; where the window's Save stores the box, the
// stored row holds that date. A time box typed "10:45", Tab holds that time.

#include "MainWindowTestSupport.h"
#include "accounts/AccountBook.h"
#include "core/DatabaseHandles.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/DateBox.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "pregnancy/FrmGravid.h"
#include "recordkit/RecordWindow.h"
#include "smoking/frmsmok.h"
#include "support/TestToday.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/KeyboardWalk.h"
#include "support/windows/ProgramWindows.h"
#include "support/windows/SaveCommand.h"
#include "support/windows/TabOrder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using windowtest::ProgramWindow;

namespace {

struct Setting {
    const char* name;
    const char* language;
    basic::RegionalSettings (*regional)();
};

const Setting settings[] = {
    {"Turkish", "tr", &basic::RegionalSettings::turkish},
    {"TurkishUnderEnglishDates", "tr", &basic::RegionalSettings::englishUS},
    {"English", "en", &basic::RegionalSettings::englishUS},
    {"EnglishUnderTurkishDates", "en", &basic::RegionalSettings::turkish},
};

// Days after the card's birth and before the test's today, which every window's rules take.
const QDate days[] = {{2024, 3, 5}, {2023, 11, 15}, {2023, 1, 9}};

// The forms a user types a day in, in the regional order: with the regional separator, with
// dots (day, month and year in every setting), digits alone, a two-digit year, no leading zeros.
QStringList typedForms(QDate day)
{
    const QString pattern = basic::regionalSettings().shortDatePattern;
    const QChar separator = basic::regionalSettings().dateSeparator();
    const QString unpaddedPattern = QString(pattern).replace(u"dd"_s, u"d"_s).replace(u"MM"_s, u"M"_s);
    const QString zeroPadded = QString(unpaddedPattern).replace(u"d"_s, u"dd"_s).replace(u"M"_s, u"MM"_s);
    const QString padded = QLocale::c().toString(day, zeroPadded);
    QString digits = padded;
    digits.remove(separator);
    QString shortYear = padded;
    shortYear.replace(QString::number(day.year()), QString::number(day.year() % 100).rightJustified(2, u'0'));
    const QString unpadded = QLocale::c().toString(day, unpaddedPattern);
    const QString dotted = QLocale::c().toString(day, u"dd.MM.yyyy"_s);
    QString shortDigits = shortYear;
    shortDigits.remove(separator);
    return {padded,
            digits,
            shortYear,
            unpadded,
            dotted,
            shortDigits,
            QLocale::c().toString(day, u"yyyy-MM-dd"_s)};
}

class DateEntries : public ::testing::TestWithParam<std::tuple<ProgramWindow, Setting>> {
protected:
    void SetUp() override
    {
        const Setting& setting = std::get<1>(GetParam());
        servicestest::useLanguage(QString::fromLatin1(setting.language));
        basic::setRegionalSettings(setting.regional());
        basic::setClockForTest(QDateTime(testclock::today, QTime(10, 30)));
        FrmMain& main = mainwindowtest::startMainWindow();
        servicestest::addPerson(windowtest::shownPerson());
        main.Txtİsim->setText(windowtest::shownPerson());
        main.TxtDTarihi->setText(basic::shortDateText(QDate(2022, 6, 20)));
        // A payer of the clinic, whose choice in the accounts window opens its statement dates.
        accounts::personalBook().addPayer({0, u"Acme Sigorta"_s, {}, {}, {}, {}});
    }

    const ProgramWindow& shown() const { return std::get<0>(GetParam()); }
};

// The control before a box in Tab's walk, or after it for Shift+Tab: the nearest that takes
// the focus by Tab, is shown and enabled.
QWidget* neighbourInTabWalk(QWidget& box, bool before)
{
    QWidget* at = &box;
    for (int step = 0; step < 2000; ++step) {
        at = before ? at->previousInFocusChain() : at->nextInFocusChain();
        if (at == nullptr || at == &box)
            return nullptr;
        if (box.isAncestorOf(at) || at->window() != box.window())
            continue;
        if ((at->focusPolicy() & Qt::TabFocus) && at->isVisible() && at->isEnabled() &&
            at->focusProxy() == nullptr)
            return at;
    }
    return nullptr;
}

// The window's Save as the user gives it: the key of its Save item, else a click on its
// toolbar's Save button, else the item chosen from its menu.
void saveAsTheUserDoes(QWidget& window)
{
    QAction* item = window.findChild<QAction*>(u"mnukaydet"_s);
    if (item != nullptr && !item->shortcut().isEmpty()) {
        QTest::keySequence(QApplication::focusWidget(), item->shortcut());
        return;
    }
    for (controls::Toolbar* toolbar : window.findChildren<controls::Toolbar*>())
        if (QAction* button = toolbar->Button(u"Save"_s)) {
            if (QWidget* shown = toolbar->widgetForAction(button); shown != nullptr && shown->isVisible()) {
                QTest::mouseClick(shown, Qt::LeftButton);
                return;
            }
        }
    if (item != nullptr)
        item->trigger();
}

// What the window's Save stores of a record window's entry: the date field of the record's stored row, or
// nothing where the window's Save does not take the entry as it stands (its own rule for Save
// wants more than the date and a text). `offered` tells which.
std::optional<QDate> savedDate(RecordWindow& window, const QString& field, bool& offered)
{
    const std::function<bool()> save = windowtest::saveCommandOf(window);
    offered = save && save();
    if (!offered)
        return std::nullopt;
    saveAsTheUserDoes(window);
    dao::Recordset* table = window.recordKind().recordset;
    if (table == nullptr || window.recordNumber() == 0)
        return std::nullopt;
    table->Seek(u"="_s, dao::Value(window.recordNumber()));
    if (table->NoMatch())
        return std::nullopt;
    return table->Fields(field).toDate();
}

// The field a record window stores a date box in, or nothing for a box it does not store.
QString storedFieldOf(const RecordWindow& window, const QWidget& box)
{
    for (const recordkit::FieldBinding& row : window.bindings())
        if (row.widget() == &box && row.rules.stored)
            return row.field;
    return {};
}

// A record window's entry typed into its first text box the user can type into, so that
// what the record holds is an entry its Save takes.
void typeAnEntry(RecordWindow& window)
{
    for (const recordkit::FieldBinding& row : window.bindings()) {
        auto* line = qobject_cast<QLineEdit*>(row.widget());
        if (line != nullptr && row.rules.stored && !line->isReadOnly() && line->isVisible() &&
            line->isEnabled() && row.field != u"Fee"_s) {
            line->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(line, u"kontrol"_s);
            return;
        }
    }
}

// Brings the box before the user as the user would: the page of the window's tab strips that
// shows it, then the tick of the window's check box that opens it (a search's date range).
void bringToTheUser(QWidget& window, QWidget& box)
{
    for (QTabBar* strip : window.findChildren<QTabBar*>()) {
        if (strip->objectName().isEmpty() || strip->objectName().startsWith(u"qt_"_s) || !strip->isVisible())
            continue;
        for (int page = 0; page < strip->count() && !box.isVisible(); ++page) {
            if (!strip->isTabEnabled(page))
                continue;
            strip->setCurrentIndex(page);
            QApplication::processEvents();
        }
        if (box.isVisible())
            break;
    }
    for (QTabWidget* pages : window.findChildren<QTabWidget*>())
        for (int page = 0; page < pages->count() && !box.isVisible(); ++page) {
            pages->setCurrentIndex(page);
            QApplication::processEvents();
        }
    const auto reachable = [&box] { return box.isVisible() && box.isEnabled(); };
    if (reachable())
        return;
    for (QCheckBox* tick : window.findChildren<QCheckBox*>()) {
        if (!tick->isVisible() || !tick->isEnabled())
            continue;
        tick->click();
        if (reachable())
            return;
        tick->click();
    }
    // The entry of a list that opens the box's panel or enables it (a pregnancy's outcome, an
    // accounts window's payer), chosen with the Down key from the list's top as the user
    // steps through it; a list whose entries open nothing is put back as it was.
    for (QComboBox* list : window.findChildren<QComboBox*>()) {
        if (!list->isVisible() || !list->isEnabled() || list->count() == 0 || list->isAncestorOf(&box))
            continue;
        const int before = list->currentIndex();
        const QString text = list->currentText();
        list->setFocus(Qt::OtherFocusReason);
        for (int step = 0; step < list->count() && !reachable(); ++step) {
            QTest::keyClick(list, Qt::Key_Down);
            QApplication::processEvents();
        }
        if (reachable())
            return;
        list->setCurrentIndex(before);
        if (list->isEditable())
            list->setEditText(text);
    }
}

bool focusIsIn(const QWidget& box)
{
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == &box || box.isAncestorOf(focus));
}

void typeKeys(const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

// The questions the window asks while a box is typed into and left, each answered OK (No where
// it asks Yes or No), their texts kept.
struct Answers {
    QStringList asked;
    int yesOrNo = ui::vbNo;
    void answerUpTo(int count)
    {
        for (int box = 0; box < count; ++box)
            ui::testing::answerMessageBox([this](const ui::MessageBoxRequest& request) {
                asked << request.text;
                const int buttons = request.buttons();
                if (buttons == ui::vbYesNo || buttons == ui::vbYesNoCancel)
                    return yesOrNo;
                return int(ui::vbOK);
            });
    }
    void settle()
    {
        for (const QString& failure : ui::testing::takeUnansweredFailures())
            if (!failure.startsWith(u"an answer for a message box was queued"_s))
                ui::testing::recordFailure(failure);
    }
};

TEST_P(DateEntries, EveryDateAndTimeBoxIsTheProgramsEntryAndTakesEveryTypedForm)
{
    QWidget& window = shown().open();
    windowtest::showActive(window);
    QPointer<QWidget> guard = &window;
    QStringList faults;
    // Every question the walk meets is answered; what each step asked is looked at alone.
    Answers answers;
    answers.answerUpTo(600);
    const QList<QDateTimeEdit*> boxes = window.findChildren<QDateTimeEdit*>();
    for (QDateTimeEdit* box : boxes) {
        const bool dateBox = qobject_cast<controls::DateBox*>(box) != nullptr;
        const bool timeBox = qobject_cast<controls::TimeBox*>(box) != nullptr;
        if (!dateBox && !timeBox)
            faults << u"%1 is a date or time box of its own, not the program's entry"_s.arg(
                box->objectName());
    }
    QHash<const QDateTimeEdit*, QDate> opened;
    for (const QDateTimeEdit* box : boxes)
        opened.insert(box, box->date());
    for (QDateTimeEdit* box : boxes) {
        if (guard.isNull())
            break;
        if (!windowtest::isEntryBox(box, window))
            bringToTheUser(window, *box);
        if (!windowtest::isEntryBox(box, window) || box->isReadOnly())
            continue;
        const QString name = box->objectName();
        auto* record = dynamic_cast<RecordWindow*>(&window);
        const QString field = record != nullptr ? storedFieldOf(*record, *box) : QString();
        if (!field.isEmpty())
            typeAnEntry(*record);
        for (const bool backwards : {false, true}) {
            QWidget* neighbour = neighbourInTabWalk(*box, !backwards);
            if (neighbour == nullptr)
                continue;
            if (qobject_cast<controls::TimeBox*>(box) != nullptr) {
                neighbour->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
                if (!focusIsIn(*box))
                    continue;
                answers.asked.clear();
                typeKeys(u"10:45"_s);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                if (!guard.isNull() && box->time() != QTime(10, 45) && answers.asked.isEmpty())
                    faults << u"%1: \"10:45\", Tab holds %2"_s.arg(name, box->time().toString());
                continue;
            }
            for (const QDate day : days) {
                for (const QString& form : typedForms(day)) {
                    if (guard.isNull() || !windowtest::isEntryBox(box, window))
                        break;
                    neighbour = neighbourInTabWalk(*box, !backwards);
                    if (neighbour == nullptr)
                        break;
                    neighbour->setFocus(Qt::OtherFocusReason);
                    answers.asked.clear();
                    QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
                    if (!focusIsIn(*box))
                        break;
                    const QDate before = box->date();
                    typeKeys(form);
                    const QString shownTyped = box->text();
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    if (guard.isNull())
                        break;
                    const QString how =
                        u"%1, \"%2\" typed after %3"_s.arg(name, form, backwards ? u"Shift+Tab"_s : u"Tab"_s);
                    if (shownTyped != form)
                        faults << u"%1 shows \"%2\" while typed"_s.arg(how, shownTyped);
                    if (box->date() == day) {
                        if (box->text() != QLocale::c().toString(day, box->displayFormat()))
                            faults << u"%1 shows %2"_s.arg(how, box->text());
                        // What the box shows is what the record stores.
                        if (!field.isEmpty() && focusIsIn(*box) == false) {
                            bool offered = false;
                            const std::optional<QDate> stored = savedDate(*record, field, offered);
                            if (stored && *stored != day)
                                faults << u"%1 is stored as %2"_s.arg(how, stored->toString(Qt::ISODate));
                            else if (offered && !stored && answers.asked.isEmpty())
                                faults << u"%1: Save stored no record, unasked"_s.arg(how);
                        }
                    } else if (answers.asked.isEmpty()) {
                        faults << u"%1 holds %2 unasked"_s.arg(how, box->date().toString(Qt::ISODate));
                    } else if (box->date() != before && box->date() != day) {
                        faults << u"%1 holds %2 after \"%3\""_s.arg(how, box->date().toString(Qt::ISODate),
                                                                    answers.asked.join(u" | "_s));
                    }
                }
            }
        }
        // The box is given back the day it opened with, so the next boxes are walked with the
        // window's dates as it opened (a pregnancy's last period before its visit, which lets
        // its operation be saved).
        if (!guard.isNull() && opened.contains(box) && qobject_cast<controls::DateBox*>(box) != nullptr)
            box->setDate(opened.value(box));
    }
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
    if (!guard.isNull())
        ui::unload(guard.data());
    answers.settle();
}

// The keys of a row as the setting's keyboard types them: "/" is Shift+7 on the Turkish layout
// and ":" needs Shift on both, each Shift pressed alone first; {Shift} is Shift pressed and
// released alone; {Ctrl+V} and {Shift+Ins} paste the clipboard.
void typeAsTheKeyboard(const QString& keys, bool turkishKeyboard)
{
    const auto send = [](QTest::KeyAction action, Qt::Key key, const QString& text,
                         Qt::KeyboardModifiers modifiers) {
        QTest::sendKeyEvent(action, QApplication::focusWidget(), key, text, modifiers);
    };
    for (qsizetype at = 0; at < keys.size(); ++at) {
        if (keys[at] == u'{') {
            const qsizetype end = keys.indexOf(u'}', at);
            const QString name = keys.mid(at + 1, end - at - 1);
            at = end;
            if (name == u"Shift"_s) {
                send(QTest::Press, Qt::Key_Shift, {}, Qt::ShiftModifier);
                send(QTest::Release, Qt::Key_Shift, {}, Qt::NoModifier);
            } else if (name == u"Ctrl+V"_s) {
                send(QTest::Click, Qt::Key_V, u"\x16"_s, Qt::ControlModifier);
            } else if (name == u"Shift+Ins"_s) {
                send(QTest::Click, Qt::Key_Insert, {}, Qt::ShiftModifier);
            }
            continue;
        }
        const QChar c = keys[at];
        const bool shifted = c == u':' || (c == u'/' && turkishKeyboard);
        if (shifted)
            send(QTest::Press, Qt::Key_Shift, {}, Qt::ShiftModifier);
        const Qt::Key key = c == u'/' ? Qt::Key_Slash : c == u':' ? Qt::Key_Colon : Qt::Key_unknown;
        send(QTest::Click, key, QString(c), shifted ? Qt::ShiftModifier : Qt::NoModifier);
        if (shifted)
            send(QTest::Release, Qt::Key_Shift, {}, Qt::NoModifier);
    }
}

// Enters the box as the user does: Tab from the control before it, or Shift+Tab from the one
// after it where Tab reaches it only by coming round (the head of the window's order); whether
// the focus is in it.
bool enterByTheKeyboard(QWidget& box)
{
    for (const bool backwards : {false, true}) {
        QWidget* neighbour = neighbourInTabWalk(box, !backwards);
        if (neighbour == nullptr)
            continue;
        neighbour->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        if (focusIsIn(box))
            return true;
    }
    return false;
}

// The date the window's table holds in `field` for as many rows.
int rowsHolding(const QString& table, const QString& field, QDate day)
{
    dao::Recordset rows = dbCorvane.OpenRecordset(u"SELECT \"%1\" FROM \"%2\""_s.arg(field, table), {});
    int holding = 0;
    for (; !rows.AtEOF(); rows.MoveNext())
        holding += rows.Fields(0).toDate() == day ? 1 : 0;
    return holding;
}

bool isSaveQuestion(const QString& text)
{
    return text == dilmetni(u"msgkayityapilsinmi"_s) || text == dilmetni(u"msgdegisiklikyapilsinmi"_s) ||
           text == dilmetni(u"msgyazilanlarsilinsinmi"_s);
}

// The rows of the box's key table that fall between two keys, in every date and time box of
// every window: the first parts alone left by Tab (a day and month are that day of this year,
// the hours alone the full hour), a date pasted by Ctrl+V and Shift+Insert, a date typed with
// Shift pressed alone between its parts; each stored as Save stores it. A text that is no date
// at the window's close box, Esc and the program's unload keeps the window open with the
// message and the text, asking no save question; retyped, the date typed is what Save stores,
// and a date typed and left by the close with Yes to the save question is the stored row's.
TEST_P(DateEntries, EveryBoxReadsItsFirstPartsPastesAndModifiersAndARefusedTextKeepsTheWindowOpen)
{
    QWidget& window = shown().open();
    windowtest::showActive(window);
    QPointer<QWidget> guard = &window;
    QStringList faults;
    Answers answers;
    answers.answerUpTo(600);
    const bool turkishKeyboard = QLatin1String(std::get<1>(GetParam()).language) == "tr"_L1;
    const QString pattern = basic::regionalSettings().shortDatePattern;
    const QChar separator = basic::regionalSettings().dateSeparator();
    const QDate day(testclock::today.year(), 3, 5);
    QString dayAndMonth = QLocale::c().toString(day, QString(pattern).remove(u"yyyy"_s));
    dayAndMonth.remove(QRegularExpression(u"^\\W+|\\W+$"_s));
    const auto wholeOf = [&pattern](QDate date) { return QLocale::c().toString(date, pattern); };
    // The regional separators typed each after a Shift pressed alone.
    const auto withShiftOf = [&](QDate date) {
        return wholeOf(date).replace(separator, u"{Shift}"_s + separator);
    };
    const QList<QDateTimeEdit*> boxes = window.findChildren<QDateTimeEdit*>();
    RecordWindow* stored = nullptr;
    QString storedField;
    for (QDateTimeEdit* box : boxes) {
        if (guard.isNull())
            break;
        if (!windowtest::isEntryBox(box, window))
            bringToTheUser(window, *box);
        if (!windowtest::isEntryBox(box, window) || box->isReadOnly())
            continue;
        const bool timeBox = qobject_cast<controls::TimeBox*>(box) != nullptr;
        auto* record = dynamic_cast<RecordWindow*>(&window);
        const QString field = record != nullptr && !timeBox ? storedFieldOf(*record, *box) : QString();
        if (!field.isEmpty())
            typeAnEntry(*record);
        // The keys, the clipboard's text they paste, the value meant: each row a day of its own,
        // so each row's stored date is its own.
        struct Row {
            QString keys;
            QString clipboard;
            QVariant meant;
        };
        const std::vector<Row> rows =
            timeBox ? std::vector<Row>{{u"10"_s, {}, QTime(10, 0)},
                                       {u"{Ctrl+V}"_s, u"10:45"_s, QTime(10, 45)},
                                       {u"{Shift+Ins}"_s, u"11:15"_s, QTime(11, 15)},
                                       {u"10{Shift}:45"_s, {}, QTime(10, 45)}}
                    : std::vector<Row>{{dayAndMonth, {}, day},
                                       {u"{Ctrl+V}"_s, wholeOf(day.addDays(1)), day.addDays(1)},
                                       {u"{Shift+Ins}"_s, wholeOf(day.addDays(2)), day.addDays(2)},
                                       {withShiftOf(day.addDays(3)), {}, day.addDays(3)}};
        for (const auto& [keys, clipboard, meant] : rows) {
            if (guard.isNull() || !windowtest::isEntryBox(box, window))
                break;
            QGuiApplication::clipboard()->setText(clipboard);
            if (!enterByTheKeyboard(*box))
                break;
            answers.asked.clear();
            typeAsTheKeyboard(keys, turkishKeyboard);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (guard.isNull())
                break;
            const QString how = u"%1, \"%2\" then Tab"_s.arg(box->objectName(), keys);
            const QVariant held = timeBox ? QVariant(box->time()) : QVariant(box->date());
            // The days are ones every window's rules take: any message is the box's refusal.
            if (held != meant || !answers.asked.isEmpty())
                faults << u"%1 holds %2 after \"%3\""_s.arg(how, held.toString(),
                                                            answers.asked.join(u" | "_s));
            else if (focusIsIn(*box))
                faults << u"%1 keeps the focus"_s.arg(how);
            if (held == meant && answers.asked.isEmpty() && !field.isEmpty() && !focusIsIn(*box)) {
                bool offered = false;
                const std::optional<QDate> saved = savedDate(*record, field, offered);
                if (saved && *saved != meant.toDate())
                    faults << u"%1 is stored as %2"_s.arg(how, saved->toString(Qt::ISODate));
                if (saved && stored == nullptr) {
                    stored = record;
                    storedField = field;
                }
            }
        }
        if (guard.isNull())
            break;
        // A text that is no date or time, at the close box, Esc and the program's unload.
        if (!windowtest::isEntryBox(box, window) || !enterByTheKeyboard(*box))
            continue;
        const QString refused = timeBox ? u"25:00"_s : u"31.02.2023"_s;
        const QString name = box->objectName();
        typeAsTheKeyboard(refused, turkishKeyboard);
        const std::pair<const char*, std::function<void()>> closes[] = {
            {"the close box", [&] { window.close(); }},
            {"Esc", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
            {"the program's unload", [&] { ui::unload(&window); }}};
        for (const auto& [way, close] : closes) {
            answers.asked.clear();
            close();
            QApplication::processEvents();
            const QString how = u"%1, \"%2\" left by %3"_s.arg(name, refused, QLatin1String(way));
            if (guard.isNull() || !ui::Windows::instance().isLoaded(guard)) {
                faults << u"%1: the window went"_s.arg(how);
                break;
            }
            if (answers.asked.isEmpty())
                faults << u"%1: nothing said"_s.arg(how);
            for (const QString& asked : answers.asked)
                if (isSaveQuestion(asked))
                    faults << u"%1 asks \"%2\""_s.arg(how, asked);
            if (box->text() != refused || !focusIsIn(*box))
                faults << u"%1 shows \"%2\"%3"_s.arg(how, box->text(),
                                                     focusIsIn(*box) ? u""_s : u" without the focus"_s);
        }
        if (guard.isNull() || !ui::Windows::instance().isLoaded(guard))
            break;
        // Retyped over the refused text, the value is read as the box is left.
        const QString retyped = timeBox ? u"12:30"_s : wholeOf(day.addDays(4));
        typeAsTheKeyboard(retyped, turkishKeyboard);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (!guard.isNull() && !focusIsIn(*box)) {
            const QVariant held = timeBox ? QVariant(box->time()) : QVariant(box->date());
            if (held != (timeBox ? QVariant(QTime(12, 30)) : QVariant(day.addDays(4))))
                faults << u"%1, \"%2\" retyped holds %3"_s.arg(box->objectName(), retyped, held.toString());
        }
    }
    // The last row: a date typed into the stored date box and left by the close box, Yes on the
    // save question; the stored row holds the date typed.
    if (!guard.isNull() && ui::Windows::instance().isLoaded(guard) && stored != nullptr) {
        auto* box = [&]() -> QDateTimeEdit* {
            for (const recordkit::FieldBinding& row : stored->bindings())
                if (row.field == storedField && row.rules.stored)
                    return qobject_cast<QDateTimeEdit*>(row.widget());
            return nullptr;
        }();
        if (box != nullptr && windowtest::isEntryBox(box, window) && enterByTheKeyboard(*box)) {
            const QString table = stored->recordKind().table;
            const QDate closedWith = day.addDays(5);
            const int before = rowsHolding(table, storedField, closedWith);
            typeAsTheKeyboard(wholeOf(closedWith), turkishKeyboard);
            answers.yesOrNo = ui::vbYes;
            answers.asked.clear();
            window.close();
            QApplication::processEvents();
            const bool asked = std::any_of(answers.asked.begin(), answers.asked.end(), isSaveQuestion);
            if (asked && rowsHolding(table, storedField, closedWith) != before + 1)
                faults << u"%1 typed and closed with Yes stores no row of %2"_s.arg(
                    box->objectName(), closedWith.toString(Qt::ISODate));
            answers.yesOrNo = ui::vbNo;
        }
    }
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
    if (!guard.isNull() && ui::Windows::instance().isLoaded(guard))
        ui::unload(guard.data());
    answers.settle();
}

// Every window, and the windows again as a caller opens them in another mode that shows other
// date boxes: the smoker card opened for the attempt's result, with its result date; a
// pregnancy begun 200 days before, its outcome chosen from its list, with its operation's date.
std::vector<ProgramWindow> everyWindowAndMode()
{
    const std::span<const ProgramWindow> every = windowtest::programWindows();
    std::vector<ProgramWindow> windows(every.begin(), every.end());
    windows.push_back({"FrmGravid_outcome", []() -> QWidget& {
                           FrmGravid& pregnancy = ui::Windows::get<FrmGravid>();
                           pregnancy.lblisim->setText(windowtest::shownPerson());
                           pregnancy.txtSAT->setDate(basic::Date().addDays(-200));
                           windowtest::showActive(pregnancy);
                           pregnancy.ComGebeliksonu->setFocus(Qt::OtherFocusReason);
                           QTest::keyClick(pregnancy.ComGebeliksonu, Qt::Key_Down);
                           QTest::keyClick(pregnancy.ComGebeliksonu, Qt::Key_Down);
                           return pregnancy;
                       }});
    windows.push_back({"frmsmok_result", []() -> QWidget& {
                           frmsmok& card = ui::Windows::get<frmsmok>();
                           card.alanlaritasi(windowtest::shownPerson(), 0);
                           card.showResultMode();
                           return card;
                       }});
    return windows;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, DateEntries,
                         ::testing::Combine(::testing::ValuesIn(everyWindowAndMode()),
                                            ::testing::ValuesIn(settings)),
                         [](const ::testing::TestParamInfo<std::tuple<ProgramWindow, Setting>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
