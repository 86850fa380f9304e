/*
 * Stores sample records, drives a window until it lists them and names the words to expect on
 * paper. The storing must run first, then the filling, then the word lookup. Constants shared by
 * these steps keep what is stored, typed and expected in agreement. Windows are recognised by the
 * object names of their child widgets, not by class, so a renamed widget makes its window pass
 * silently as one with nothing to fill.
 */
#include "PrintedRecords.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ListView.h"
#include "platform/dao/Database.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"
#include "support/windows/ProgramWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace mainwindowtest {
namespace {

const QString printedTest = u"Hemoglobin"_s;
const QString printedDrug = u"Amoksisilin 1000 mg Tablet"_s;
const QString reportWord = u"Akciğer"_s;

template <typename Widget> Widget* named(const QWidget& window, const QString& name)
{
    return window.findChild<Widget*>(name);
}

// A search of a kind of records over a range of days: its Find and its date range.
bool isASearchOfRecords(const QWidget& window)
{
    return named<QPushButton>(window, u"butbul"_s) != nullptr &&
           named<QCheckBox>(window, u"ChkTariharalığı"_s) != nullptr;
}

void click(QWidget* widget)
{
    // A check box reacts only over its indicator and label, so the click lands near the left edge;
    // the centre of a wide box could miss both.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
    QApplication::processEvents();
}

// The user clicks the catalogue list's first row and presses Enter on it: the writer adds it.
void addTheListsFirstRow(controls::ListView* list)
{
    // A window without this list comes here with null, which lets the caller try both lists on any
    // window.
    if (list == nullptr || list->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* first = list->topLevelItem(0);
    list->setFocus();
    // visualItemRect gives viewport coordinates, so the click goes to the viewport while the key
    // goes to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(first).center());
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
}

} // namespace

void storeWhatThePrintoutsShow()
{
    const QString person = windowtest::shownPerson();
    const QDate today = basic::Date();
    servicestest::addCatalogueEntry(rsDrug, u"Drog"_s, printedDrug);
    servicestest::addCatalogueEntry(rsTests, u"Test"_s, printedTest);
    const qint64 result = servicestest::addIndexedRecord(rsAnalyze, u"Analyze"_s, person, today, bransturu,
                                                         aktifbrans + u"Test"_s);
    // The number returned on adding the record selects just that row.
    dbCorvane.Execute(u"UPDATE \"Analyze\" SET \"Test\" = ?, \"result\" = ? WHERE \"Count\" = ?"_s,
                      {dao::Value(printedTest), dao::Value(u"13,5"_s), dao::Value(result)});
    servicestest::addIndexedExamination(person, today, bransturu, u"Muayene"_s);
    // The text becomes "Akciğer grafisi normal", which holds the word typed into the search later.
    // Rows are chosen by name alone, so every examination of this person gets it.
    dbCorvane.Execute(u"UPDATE \"Physical Exam\" SET \"Physical Exam2\" = ? WHERE \"Name\" = ?"_s,
                      {dao::Value(reportWord + u" grafisi normal"_s), dao::Value(person)});
    servicestest::addIndexedRecord(rsPathology, u"Pathology"_s, person, today, bransturu, aktifbrans);
    servicestest::addIndexedRecord(rsOperation, u"Operation"_s, person, today, bransturu,
                                   aktifbrans + u"Op"_s);
    servicestest::addIndexedRecord(rsLens, u"Lens"_s, person, today, bransturu, aktifbrans + u"Lens"_s);
}

void fillWhatItPrints(QWidget& window)
{
    if (isASearchOfRecords(window)) {
        // A click toggles, so a range already ticked must be left alone or it would be switched
        // off.
        if (auto* range = named<QCheckBox>(window, u"ChkTariharalığı"_s); !range->isChecked())
            click(range);
        if (auto* sample = named<QLineEdit>(window, u"txtornek"_s)) {
            sample->setFocus();
            servicestest::typeIntoFocus(reportWord);
        }
        if (auto* test = named<QComboBox>(window, u"comtest"_s)) {
            test->setFocus();
            servicestest::typeIntoFocus(printedTest);
            click(named<QPushButton>(window, u"butartı"_s));
        }
        // Find exists here, since isASearchOfRecords required it; it is clicked last, once the
        // criteria are in.
        if (auto* find = named<QPushButton>(window, u"butbul"_s); find->isVisible() && find->isEnabled())
            QTest::mouseClick(find, Qt::LeftButton);
        QApplication::processEvents();
        return;
    }
    addTheListsFirstRow(named<controls::ListView>(window, u"Lstilaç"_s));
    addTheListsFirstRow(named<controls::ListView>(window, u"Lsttest"_s));
}

QStringList wordsItPrints(const QWidget& window)
{
    if (isASearchOfRecords(window))
        return {windowtest::shownPerson().section(u' ', 0, 0)};
    // Tested before the test list, so a window holding both yields the drug. Only the text before
    // the first space is expected: "Amoksisilin" out of "Amoksisilin 1000 mg Tablet".
    if (named<controls::ListView>(window, u"Lstilaç"_s) != nullptr)
        return {printedDrug.section(u' ', 0, 0)};
    if (named<controls::ListView>(window, u"Lsttest"_s) != nullptr || window.objectName() == u"frmtest"_s)
        return {printedTest};
    return {};
}

} // namespace mainwindowtest
