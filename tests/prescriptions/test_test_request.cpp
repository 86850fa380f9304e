// The test request writer: tests added from the catalogue, the question before a test is
// requested twice, the "=?" placeholders handed back, and its catalogue's differences.

#include "PrescriptionFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "prescriptions/frmdemand.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace rxtest;

namespace {

// Glucose has a unit and Hemogram has none; the saving test reads that unit back from the window.
class TestRequest : public WriterTest {
protected:
    void SetUp() override
    {
        WriterTest::SetUp();
        addTest(QStringLiteral("Glucose"), QStringLiteral("mg/dl"));
        addTest(QStringLiteral("Hemogram"));
    }

    // The name is typed into the box and not picked from the list, so a test can also request
    // names that the catalogue does not hold, such as "Glu".
    void add(frmdemand& writer, const QString& test)
    {
        writer.txttest->setText(test);
        writer.buttasi->click();
    }
};

TEST_F(TestRequest, OkHandsBackEveryTestFollowedByItsPlaceholder)
{
    frmdemand& writer = ui::Windows::get<frmdemand>();
    add(writer, QStringLiteral("Glucose"));
    add(writer, QStringLiteral("Hemogram"));
    EXPECT_EQ(writer.txtistem->toPlainText(), QStringLiteral("Glucose, Hemogram"));
    writer.ButTamam->click();
    EXPECT_EQ(donenmetin, QStringLiteral("Glucose=?  ;  Hemogram=?  ; "));
}

TEST_F(TestRequest, ATestInsideAnotherIsAskedLetterCaseCounts)
{
    frmdemand& writer = ui::Windows::get<frmdemand>();
    add(writer, QStringLiteral("Glucose"));
    QString asked;
    // "Glu" is not in the catalogue. The question comes from finding it inside the request text
    // "Glucose", and No leaves that text as it was.
    answerNext(ui::vbNo, &asked);
    add(writer, QStringLiteral("Glu"));
    EXPECT_EQ(asked, QStringLiteral("Glu önceden istendi. İkinci defa istiyor musunuz?"));
    EXPECT_EQ(writer.txtistem->toPlainText(), QStringLiteral("Glucose"));
    // No answer is prepared here, because "glucose" differs from "Glucose" in its first letter and
    // is added without a question.
    add(writer, QStringLiteral("glucose"));
    EXPECT_EQ(writer.txtistem->toPlainText(), QStringLiteral("Glucose, glucose"));
}

TEST_F(TestRequest, CancelAndAnEmptyRequestHandBackNothing)
{
    frmdemand& writer = ui::Windows::get<frmdemand>();
    add(writer, QStringLiteral("Glucose"));
    writer.butiptal->click();
    EXPECT_TRUE(donenmetin.isEmpty());
    // OK on a request without tests gives an empty text, not a lone "=?" placeholder.
    ui::Windows::get<frmdemand>().ButTamam->click();
    EXPECT_TRUE(donenmetin.isEmpty());
}

TEST_F(TestRequest, SavingATestKeepsItsStoredInformation)
{
    // Seek makes Glucose the current row, Edit opens it for changes and Update writes them; a
    // field set without Update would be lost.
    rsTests.Seek(QStringLiteral("="), dao::Value(QStringLiteral("Glucose")));
    rsTests.Edit();
    rsTests.SetField(QStringLiteral("Information"), dao::Value(QStringLiteral("fasting")));
    rsTests.Update();
    frmdemand& writer = ui::Windows::get<frmdemand>();
    writer.txttest->setText(QStringLiteral("Glucose"));
    // Leaving the name box brings the stored values into the other boxes, which the unit shows.
    leave(writer.txttest);
    EXPECT_EQ(writer.txtbirim->text(), QStringLiteral("mg/dl"));
    writer.txtmax->setText(QStringLiteral("110"));
    writer.tbToolBar->Button(QStringLiteral("Save"))->trigger();
    // The row is sought again, so the checks do not depend on where saving left the recordset.
    rsTests.Seek(QStringLiteral("="), dao::Value(QStringLiteral("Glucose")));
    EXPECT_EQ(rsTests.Fields(QStringLiteral("Max")).toString(), QStringLiteral("110"));
    EXPECT_EQ(rsTests.Fields(QStringLiteral("Information")).toString(), QStringLiteral("fasting"));
    // Still two names: saving changed the existing Glucose row and did not add a second one.
    EXPECT_EQ(testNames(), (QStringList{QStringLiteral("Glucose"), QStringLiteral("Hemogram")}));
}

} // namespace

TEST_F(TestRequest, EnteringACatalogueBoxSelectsItsWholeText)
{
    frmdemand& writer = ui::Windows::get<frmdemand>();
    for (QLineEdit* box : {writer.txttest, writer.txtbirim, writer.txtmin, writer.txtmax}) {
        box->setText(QStringLiteral("12,5"));
        // Clears any selection, so that one found later can only come from the focus event.
        box->deselect();
        // A click, not Tab: the box itself selects nothing then.
        QFocusEvent entered(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(box, &entered);
        // Lets work that was posted for later run before the selection is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(box->selectedText(), QStringLiteral("12,5")) << box->objectName().toStdString();
    }
}
