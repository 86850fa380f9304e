// The exercise test typed blind, as a clinic types it: a value into each finding, Tab after
// each, Space on a finding's tick to open its boxes, then Save. Tab runs down the left column
// of findings, then down the right one, then the comment under both; each value is stored in
// its own field.

#include "EforFixture.h"
#include "efor/frmefor.h"
#include "platform/controls/Toolbar.h"
#include "support/TestToday.h"
#include "support/windows/KeyboardWalk.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString person = u"Selin Aydın"_s;

// The boxes in the order Tab is to take them from the first finding, each with the field it is
// stored in; a tick has no field and is given Space.
struct Stop {
    const char* control;
    const char* field;
};

const Stop walk[] = {
    {"txtkulilaç", "drug"},
    {"txtUyprotokol", "procedure"},
    {"txtUlaşılanKH", "Heart rate"},
    {"TxttestiSN", "End the exercise"},
    {"txtEKG0", "ECG"},
    {"txtsistol0", "Systol(0)"},
    {"txtdiastol0", "Diastol(0)"},
    {"txtsistolmax", "Systol(max)"},
    {"txtdiastolmax", "Diastol(max)"},
    {"txtUlaşılanMet", "MET"},
    {"txtEgzersizSüresi", "Exercise time"},
    {"txtDiğer", "Other"},
    {"LGöğüsAğrısı", nullptr},
    {"txtGöğüsAğrısı", "Chest pain"},
    {"LAritmi", nullptr},
    {"txtAritmitipi", "Arrhythmia type"},
    {"txtaritmizamanı", "Arrhythmia time"},
    {"L1mmçökme", nullptr},
    {"txtçökmetipi", "ST depression type"},
    {"txtçökmezamanı", "ST depression time"},
    {"txtSTYükselmesi", "ST segment elevation"},
    {"txtYorum", "Explaination"},
};

// The window's Save as the user gives it: the key of its Save item, else a click on its
// toolbar's Save button, else the item chosen from its menu.
void save(frmefor& window)
{
    QAction* item = window.menuItem(u"mnukaydet"_s);
    ASSERT_NE(item, nullptr);
    if (!item->shortcut().isEmpty()) {
        QTest::keySequence(QApplication::focusWidget(), item->shortcut());
        return;
    }
    if (QAction* button = window.tbToolBar->Button(u"Save"_s)) {
        if (QWidget* shown = window.tbToolBar->widgetForAction(button);
            shown != nullptr && shown->isVisible()) {
            QTest::mouseClick(shown, Qt::LeftButton);
            return;
        }
    }
    item->trigger();
}

// A box with a list of phrases opens the list under it as the focus enters, the focus in the
// list; Esc closes it and gives the focus back to the box, where the value is typed.
void closeAPhraseList(const frmefor& window)
{
    for (int press = 0; press < 2; ++press) {
        const QWidget* focus = QApplication::focusWidget();
        if (focus != window.List1 && focus != window.List2)
            return;
        windowtest::pressKey(Qt::Key_Escape);
    }
}

TEST(EforKeyboard, TabTakesTheLeftColumnOfFindingsThenTheRightAndEachValueIsStoredInItsField)
{
    examtest::setToday(testclock::today);
    examtest::loadMain(person, u"1970"_s);
    frmefor& window = efortest::openEfor(person);
    windowtest::showActive(window);
    window.txtkulilaç->setFocus(Qt::TabFocusReason);
    QStringList visited;
    QHash<QString, QString> typed;
    int value = 11;
    for (const Stop& stop : walk) {
        closeAPhraseList(window);
        const QString name = windowtest::focusedControlName(window);
        visited << name;
        if (qobject_cast<QCheckBox*>(QApplication::focusWidget()) != nullptr) {
            windowtest::pressKey(Qt::Key_Space);
        } else if (stop.field != nullptr) {
            // Digits, which every box of the window takes (the pressures up to three).
            const QString text = QString::number(value++);
            QTest::keyClicks(QApplication::focusWidget(), text);
            typed.insert(name, text);
        }
        closeAPhraseList(window);
        windowtest::pressKey(Qt::Key_Tab);
    }
    QStringList expected;
    for (const Stop& stop : walk)
        expected << QString::fromUtf8(stop.control);
    EXPECT_EQ(visited.join(u", ").toStdString(), expected.join(u", ").toStdString());

    save(window);
    ASSERT_GT(window.recordNumber(), 0) << "Save stored no record";
    const QHash<QString, dao::Value> row = efortest::storedRecord(u"Efor"_s, window.recordNumber());
    int expectedValue = 11;
    for (const Stop& stop : walk) {
        if (stop.field == nullptr)
            continue;
        const QString field = QString::fromUtf8(stop.field);
        EXPECT_EQ(row.value(field).toString().toStdString(), QString::number(expectedValue++).toStdString())
            << "field " << stop.field << " (the value typed into " << stop.control << ")";
    }
}

} // namespace
