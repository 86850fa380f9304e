/*
 * Fills the drug and test catalogues, reads them back through the shared recordsets, and drives
 * the windows' boxes, lists and message boxes as a user would. WriterTest::SetUp opens the
 * databases, which has to happen before a helper touches rsDrug or rsTests. Reading a catalogue
 * moves the current row of the shared recordset. Message answers and the recording printer must be
 * set up before the step that needs them.
 */
#include "PrescriptionFixture.h"

#include "core/DatabaseHandles.h"
#include "platform/controls/ListItem.h"
#include "platform/controls/ListView.h"
#include "platform/print/Printer.h"
#include "platform/ui/DialogAnswers.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

namespace rxtest {

void WriterTest::SetUp()
{
    servicestest::openDatabases();
}

void addDrug(const QString& name, const QString& quantity, const QString& usage, const QString& description)
{
    // The fields go into a new row that is not stored until Update.
    rsDrug.AddNew();
    rsDrug.SetField(QStringLiteral("Drog"), dao::Value(name));
    rsDrug.SetField(QStringLiteral("number"), dao::Value(quantity));
    rsDrug.SetField(QStringLiteral("Dosage"), dao::Value(usage));
    rsDrug.SetField(QStringLiteral("Prospectus"), dao::Value(description));
    rsDrug.Update();
}

QStringList drugNames()
{
    QStringList names;
    // The walk leaves the recordset at its end, so no row is current afterwards.
    for (rsDrug.MoveFirst(); !rsDrug.AtEOF(); rsDrug.MoveNext())
        names << rsDrug.Fields(QStringLiteral("Drog")).toString();
    return names;
}

std::optional<StoredDrug> storedDrug(const QString& name)
{
    rsDrug.Seek(QStringLiteral("="), dao::Value(name));
    if (rsDrug.NoMatch())
        return std::nullopt;
    return StoredDrug{rsDrug.Fields(QStringLiteral("number")).toString(),
                      rsDrug.Fields(QStringLiteral("Dosage")).toString(),
                      rsDrug.Fields(QStringLiteral("Prospectus")).toString()};
}

void addTest(const QString& name, const QString& unit)
{
    rsTests.AddNew();
    rsTests.SetField(QStringLiteral("Test"), dao::Value(name));
    rsTests.SetField(QStringLiteral("Unit"), dao::Value(unit));
    rsTests.Update();
}

QStringList testNames()
{
    QStringList names;
    for (rsTests.MoveFirst(); !rsTests.AtEOF(); rsTests.MoveNext())
        names << rsTests.Fields(QStringLiteral("Test")).toString();
    return names;
}

void typeInto(QWidget* box, const QString& text)
{
    servicestest::typeText(box, text);
}

void leave(QWidget* box)
{
    // The Tab reason matters: the name box does not treat a focus loss to another window as
    // leaving. The event is handled before sendEvent returns, though the real focus does not move.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

void pressKey(QWidget* widget, Qt::Key key)
{
    QTest::keyClick(widget, key);
}

void clickListRow(controls::ListView* list, const QString& name)
{
    // Rows count from 1, and the first row with the name is taken.
    for (int row = 1; row <= list->ItemCount(); ++row) {
        if (list->ListItems(row)->Text() == name) {
            // The row is selected before the signal goes out, so a handler that asks for the
            // selected row finds the clicked one.
            list->setSelectedItem(list->ListItems(row));
            emit list->ItemClick(list->ListItems(row));
            return;
        }
    }
    // This marks the test as failed but does not stop it, so the steps after it still run.
    ADD_FAILURE() << "no row " << name.toStdString();
}

void answerNext(int button, QString* seenText)
{
    // The text is written when the box appears, so the string behind seenText must live until
    // then.
    ui::testing::answerMessageBox([button, seenText](const ui::MessageBoxRequest& request) {
        if (seenText)
            *seenText = request.text;
        return button;
    });
}

printing::RecordingSurface& recordingPrinter()
{
    auto surface = std::make_unique<printing::RecordingSurface>();
    // The reference is taken before the pointer is moved away. The printer then owns the surface,
    // and the reference holds as long as that surface stays installed.
    printing::RecordingSurface& recording = *surface;
    printing::InstallPrinter(std::move(surface));
    return recording;
}

} // namespace rxtest
