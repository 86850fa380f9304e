// The doctors' list editor of the examination window: offered while the doctor box has the
// focus, filled with the box's items, and written to `Doctors` only by OK. The box is filled
// again from the table and keeps the doctor it showed.

#include "ExamFixture.h"
#include "core/DatabaseHandles.h"
#include "exam/FrmExam.h"
#include "lang/dilmetni.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "recordkit/frmlist.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace examtest;
using namespace Qt::StringLiterals;

namespace {

const QString listEditorPerson = u"Jale Koç"_s;

QStringList doctorsStored()
{
    QStringList rows;
    dao::Recordset walk = dbCorvane.OpenRecordset(u"SELECT Doctor FROM Doctors ORDER BY Doctor"_s);
    for (; !walk.AtEOF(); walk.MoveNext())
        rows << walk.Fields(0).toString();
    return rows;
}

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

class DoctorListEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        setToday(QDate(2024, 6, 15));
        loadMain(listEditorPerson, u"1970"_s);
        for (const QString& doctor : {u"Dr Kaya"_s, u"Dr Arslan"_s, QString()})
            dbCorvane.Execute(u"INSERT INTO Doctors (Doctor) VALUES (?)"_s, {dao::Value(doctor)});
    }

    // The focused box leaves its focus while the window still stands: a window discarded with
    // the focus in its doctor box would hand it on from its destructor.
    void TearDown() override
    {
        if (FrmExam* exam = ui::Windows::find<FrmExam>())
            exam->hide();
        QApplication::processEvents();
    }

    FrmExam& openWithDoctorFocused()
    {
        FrmExam& exam = openExam(listEditorPerson);
        exam.show();
        exam.activateWindow();
        exam.comdoktor->setFocus();
        QApplication::processEvents();
        exam.comdoktor->setEditText(u"Dr Kaya"_s);
        return exam;
    }
};

TEST_F(DoctorListEditor, TheItemIsOfferedWhileTheDoctorBoxHasTheFocus)
{
    FrmExam& exam = openExam(listEditorPerson);
    exam.show();
    exam.activateWindow();
    QAction* item = exam.menuItem(u"mnulistedüzenle"_s);
    EXPECT_FALSE(item->isEnabled());
    exam.comdoktor->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(item->isEnabled());
    exam.txtnabız->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(item->isEnabled());
}

TEST_F(DoctorListEditor, OkWritesTheEditedListAndTheBoxKeepsItsDoctor)
{
    FrmExam& exam = openWithDoctorFocused();
    QStringList opened;
    QString heading;
    bool okAtFirst = true;
    ui::testing::answerModal<frmlist>([&](frmlist& editor) {
        opened = editor.entries();
        heading = editor.Label1->text();
        okAtFirst = editor.ButTamam->isEnabled();
        // add
        editor.Text1->setText(u"Dr Demir"_s);
        EXPECT_TRUE(editor.butartı->isEnabled());
        editor.butartı->click();
        EXPECT_TRUE(editor.Text1->text().isEmpty());
        EXPECT_FALSE(editor.butartı->isEnabled());
        // replace the first entry in place
        editor.List1->setCurrentRow(0);
        editor.List1_Click();
        EXPECT_EQ(editor.Text1->text(), u"Dr Arslan"_s);
        EXPECT_TRUE(editor.Buteksi->isEnabled());
        EXPECT_FALSE(editor.butartı->isEnabled());
        editor.Text1->setText(u"Dr Aslan"_s);
        editor.butartı->click();
        // remove another
        editor.List1->setCurrentRow(editor.entries().indexOf(u"Dr Kaya"_s));
        editor.List1_Click();
        editor.Buteksi->click();
        EXPECT_FALSE(editor.Buteksi->isEnabled());
        EXPECT_TRUE(editor.ButTamam->isEnabled());
        editor.ButTamam->click();
    });
    exam.menuItem(u"mnulistedüzenle"_s)->trigger();
    // The empty item of the box is not copied.
    EXPECT_EQ(opened, (QStringList{u"Dr Arslan"_s, u"Dr Kaya"_s}));
    EXPECT_EQ(heading, dilmetni(u"Doktor"_s));
    EXPECT_FALSE(okAtFirst);
    EXPECT_EQ(doctorsStored(), (QStringList{u"Dr Aslan"_s, u"Dr Demir"_s}));
    EXPECT_EQ(itemsOf(exam.comdoktor), (QStringList{u"Dr Aslan"_s, u"Dr Demir"_s}));
    EXPECT_EQ(exam.comdoktor->currentText(), u"Dr Kaya"_s);
}

TEST_F(DoctorListEditor, CancelAfterChangesWritesNothing)
{
    FrmExam& exam = openWithDoctorFocused();
    const QStringList before = doctorsStored();
    const QStringList items = itemsOf(exam.comdoktor);
    ui::testing::answerModal<frmlist>([](frmlist& editor) {
        editor.Text1->setText(u"Dr Demir"_s);
        editor.butartı->click();
        editor.Butİptal->click();
    });
    exam.menuItem(u"mnulistedüzenle"_s)->trigger();
    EXPECT_EQ(doctorsStored(), before);
    EXPECT_EQ(itemsOf(exam.comdoktor), items);
}

// A doctor's name longer than the field is refused by the database: the user is told, the table
// keeps every old row and the editor stays open with the list to correct.
TEST_F(DoctorListEditor, ARefusedWriteKeepsTheOldListAndTheEditorOpen)
{
    FrmExam& exam = openWithDoctorFocused();
    const QStringList before = doctorsStored();
    QString told;
    bool stillOpen = false;
    QStringList kept;
    ui::testing::answerModal<frmlist>([&](frmlist& editor) {
        editor.List1->setCurrentRow(0);
        editor.List1_Click();
        editor.Buteksi->click();
        editor.Text1->setText(QString(41, u'x'));
        editor.butartı->click();
        ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& request) {
            told = request.text;
            return int(ui::vbOK);
        });
        editor.ButTamam->click();
        stillOpen = ui::Windows::isLoaded<frmlist>() && editor.isVisible();
        kept = editor.entries();
        editor.Butİptal->click();
    });
    exam.menuItem(u"mnulistedüzenle"_s)->trigger();
    EXPECT_FALSE(told.isEmpty());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(kept.size(), 2);
    EXPECT_EQ(doctorsStored(), before);
}

} // namespace
