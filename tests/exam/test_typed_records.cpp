// An examination and an operation typed as a clinic's staff type them: from the window's first
// focus, the date box, a letter and Tab, then a text into every box Tab reaches and Tab again,
// F3 at the end, all through key events. The stored row has every typed value in its own field
// and the record under the date it was opened with.

#include "ExamFixture.h"
#include "core/DatabaseHandles.h"
#include "exam/FrmExam.h"
#include "operations/frmoperation.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Windows.h"
#include "recordkit/RecordWindow.h"
#include "support/TestToday.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"
#include "support/windows/RecordWindowCases.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace typedrecords {
namespace {

const QString typingPerson = u"Derya Aksoy"_s;
using testclock::today;

struct TypedValue {
    QString control;
    QString field;
    QString shown; // what the box showed once typed into
};

QWidget* focused()
{
    return QApplication::focusWidget();
}

// The stored row of the binding whose control holds the focus (its inner line edit included).
const recordkit::FieldBinding* focusedBinding(const RecordWindow& window)
{
    for (const recordkit::FieldBinding& row : window.bindings()) {
        QWidget* box = row.widget();
        if (row.rules.stored && !row.rules.plainText && box != nullptr &&
            (box == focused() || box->isAncestorOf(focused())))
            return &row;
    }
    return nullptr;
}

// A box that takes typed text and stores it as shown: a text box or a combo box one types into.
bool takesText(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(box))
        return !text->isReadOnly();
    const auto* combo = qobject_cast<const QComboBox*>(box);
    return combo != nullptr && combo->isEditable();
}

// From the window's first focus, a letter typed into its date box, then Tab after Tab to every box
// it reaches, a text typed into each that takes one; F3 at the end. What each box shows is what
// must be stored.
std::vector<TypedValue> typeThroughWithTab(RecordWindow& window)
{
    std::vector<TypedValue> typed;
    QSet<QWidget*> visited;
    servicestest::typeText(focused(), u"ş"_s);
    for (int step = 0; step < 120; ++step) {
        const recordkit::FieldBinding* row = focusedBinding(window);
        QWidget* box = row != nullptr ? row->widget() : focused();
        if (visited.contains(box))
            break;
        visited.insert(box);
        if (row != nullptr && takesText(box) && !row->save && row->control != u"txtücret"_s) {
            servicestest::typeText(focused(), QString::number(10 + step) + u" değer"_s);
            const QString shown = recordkit::shownText(box).trimmed();
            if (!shown.isEmpty())
                typed.push_back({row->control, row->field, shown});
        }
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    QTest::keyClick(focused(), Qt::Key_F3);
    return typed;
}

class TypedRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(today);
        examtest::useLanguage(u"tr"_s);
        examtest::loadMain(typingPerson, u"1975"_s);
    }

    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->hide();
        QApplication::processEvents();
    }

    static void show(RecordWindow& window)
    {
        ui::show(&window);
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }

    // Types the record through and reads every typed value back from its stored row.
    static void expectTypedValuesStored(RecordWindow& window, dao::Recordset& table)
    {
        QDateEdit* date = window.findChild<QDateEdit*>(u"txttarih"_s);
        ASSERT_NE(date, nullptr);
        ASSERT_EQ(focused(), date) << "the window opens with the focus in its date box";
        const std::vector<TypedValue> typed = typeThroughWithTab(window);
        EXPECT_GE(typed.size(), 8u) << "Tab reached the boxes";
        EXPECT_EQ(date->date(), today);
        const qint64 number = window.recordNumber();
        ASSERT_GT(number, 0) << "F3 saved the record";
        EXPECT_FALSE(window.hasUnsavedEntries());
        table.Seek(u"="_s, dao::Value(number));
        ASSERT_FALSE(table.NoMatch());
        EXPECT_EQ(table.Fields(u"Date"_s).toDate(), today) << "stored under the date it was opened with";
        for (const TypedValue& value : typed) {
            QString stored = recordtest::storedField(table, number, value.field).trimmed();
            EXPECT_EQ(stored.replace(u"\r\n"_s, u"\n"_s).toStdString(), value.shown.toStdString())
                << value.control.toStdString() << " in " << value.field.toStdString();
        }
    }
};

TEST_F(TypedRecords, AnExaminationTypedWithTabAndF3StoresEveryValueInItsField)
{
    FrmExam& exam = examtest::openExam(typingPerson);
    show(exam);
    expectTypedValuesStored(exam, rsPhysicalExam);
}

TEST_F(TypedRecords, AnOperationTypedWithTabAndF3StoresEveryValueInItsField)
{
    frmoperation& operation = recordtest::openFor<frmoperation>(typingPerson);
    show(operation);
    expectTypedValuesStored(operation, rsOperation);
}

} // namespace
} // namespace typedrecords
