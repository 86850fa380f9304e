// The radiology report search as the user drives it from the main window of the radiology
// edition: Find with the record-number column, the chosen columns and the totals row; the
// double-click that opens the found report by its record number, and nothing for a person
// who cannot be loaded; the list printed to PDF and read back.

#include "FinderTestSupport.h"
#include "ReportSearchFixture.h"
#include "core/DatabaseHandles.h"
#include "finder/frmsearchrad.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/print/Printer.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "radiology/FrmRad.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/PdfText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace findertest;
using namespace mainwindowtest;
using namespace servicestest;

namespace {

class RadiologySearchWindow : public ReportSearchFixture<frmsearchrad> {
protected:
    RadiologySearchWindow() : ReportSearchFixture(u"Radiology"_s, 14, u"Radiology"_s) {}

    static void setField(qint64 count, const char* field, const dao::Value& value)
    {
        setRecordFields(u"Physical Exam"_s, count, {{field, value}});
    }
};

// The caption is the report search's; Find lists the record numbers in a narrow first column,
// then the dates in order, the names and the chosen columns, and closes with the totals row.
TEST_F(RadiologySearchWindow, FindListsRecordNumbersAndEndsWithTheTotalsRow)
{
    const qint64 first = addIndexedExamination(u"Ayşe Kaya"_s, day, 14, u"Radiology"_s);
    const qint64 second = addIndexedExamination(u"Mehmet Demir"_s, day.addDays(-2), 14, u"Radiology"_s);
    addIndexedExamination(u"Mehmet Demir"_s, day, 20, u"GenMed"_s);
    setField(first, "Physical Exam2", dao::Value(u"Akciğer grafisi"_s));
    setField(second, "Physical Exam2", dao::Value(u"El grafisi"_s));
    setField(first, "Fee", dao::Value(u"100,00"_s));
    setField(second, "Fee", dao::Value(u"abc"_s));
    setField(first, "Doctor", dao::Value(u"Dr. Veli"_s));
    bool ran = false;
    withSearch([&](frmsearchrad& search) {
        ran = true;
        EXPECT_EQ(search.windowTitle(), u"Rapor Ara"_s);
        EXPECT_FALSE(search.butbul->isEnabled());
        // The date range alone enables nothing: a criterion text is needed.
        search.ChkTariharalığı->click();
        EXPECT_FALSE(search.butbul->isEnabled());
        search.txtornek->setText(u"GRAFİ"_s);
        EXPECT_TRUE(search.butbul->isEnabled());
        search.dpt1->setDate(day.addDays(-2));
        search.dpt2->setDate(day);
        search.Ldoktor->click();
        search.LÜcret->click();
        EXPECT_TRUE(search.lteshis->isHidden());
        search.butbul->click();
        EXPECT_EQ(search.lstbul->ColumnHeaderCount(), 5);
        EXPECT_EQ(listed(*search.lstbul),
                  (QStringList{QString::number(second), QString::number(first), u""_s}));
        EXPECT_EQ(listed(*search.lstbul, 1), (QStringList{basic::shortDateText(day.addDays(-2)),
                                                          basic::shortDateText(day), u"TOPLAM"_s}));
        EXPECT_EQ(listed(*search.lstbul, 2), (QStringList{u"Mehmet Demir"_s, u"Ayşe Kaya"_s, u"2"_s}));
        EXPECT_EQ(listed(*search.lstbul, 3), (QStringList{u""_s, u"Dr. Veli"_s, u""_s}));
        EXPECT_EQ(listed(*search.lstbul, 4), (QStringList{u"abc"_s, u"100,00"_s, u"100,00"_s}));
        EXPECT_FALSE(search.butbul->isEnabled());
        EXPECT_TRUE(search.menus.mnuyazdır->isEnabled());
        search.close();
    });
    EXPECT_TRUE(ran);
}

// A double-click opens the row's report by its record number, among two of the same day; the
// totals row opens nothing; a hidden person is not loaded and opens no report window.
TEST_F(RadiologySearchWindow, DoubleClickOpensTheFoundReportByItsNumber)
{
    addIndexedExamination(u"Ayşe Kaya"_s, day, 14, u"Radiology"_s);
    const qint64 chosen = addIndexedExamination(u"Ayşe Kaya"_s, day, 14, u"Radiology"_s);
    setField(chosen, "Physical Exam4", dao::Value(u"sol böbrekte taş"_s));
    qint64 shownRecord = -1;
    QString shownPerson;
    withSearch([&](frmsearchrad& search) {
        search.txtrapor->setText(u"BÖBREK"_s);
        search.butbul->click();
        ASSERT_EQ(search.lstbul->ItemCount(), 2);
        doubleClick(*search.lstbul, search.lstbul->ListItems(2));
        EXPECT_FALSE(ui::Windows::isLoaded<FrmRad>());
        ui::testing::answerModal<FrmRad>([&](FrmRad& report) {
            shownRecord = report.recordNumber();
            shownPerson = report.lblisim->text();
            EXPECT_TRUE(search.isVisible());
            report.close();
        });
        doubleClick(*search.lstbul, search.lstbul->ListItems(1));
        search.close();
    });
    EXPECT_EQ(shownRecord, chosen);
    EXPECT_EQ(shownPerson, u"Ayşe Kaya"_s);
    EXPECT_EQ(main->Txtİsim->text(), u"Ayşe Kaya"_s);
}

TEST_F(RadiologySearchWindow, APersonThatCannotBeLoadedOpensNothing)
{
    const qint64 report = addIndexedExamination(u"Kartı Yok"_s, day, 14, u"Radiology"_s);
    setField(report, "Physical Exam4", dao::Value(u"taş"_s));
    withSearch([&](frmsearchrad& search) {
        search.txtrapor->setText(u"taş"_s);
        search.butbul->click();
        ASSERT_EQ(search.lstbul->ItemCount(), 2);
        ui::testing::answerMessageBox(ui::vbOK);
        doubleClick(*search.lstbul, search.lstbul->ListItems(1));
        EXPECT_FALSE(ui::Windows::isLoaded<FrmRad>());
        search.close();
    });
    EXPECT_NE(main->Txtİsim->text(), u"Kartı Yok"_s);
}

// Print puts the list with its header, every row and the totals on the page, read back from
// the PDF.
TEST_F(RadiologySearchWindow, PrintedListReadsBackFromThePdf)
{
    const qint64 report = addIndexedExamination(u"Ayşe Kaya"_s, day, 14, u"Radiology"_s);
    setField(report, "Physical Exam2", dao::Value(u"Akciğer grafisi"_s));
    setField(report, "Fee", dao::Value(u"75,50"_s));
    const QString file = QDir(testsupport::programFolder()).filePath(u"rapor.pdf"_s);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    withSearch([](frmsearchrad& search) {
        search.txtornek->setText(u"akciğer"_s);
        search.LÜcret->click();
        search.butbul->click();
        search.menus.mnuyazdır->trigger();
        search.close();
    });
    const QString text = windowtest::pdfText(file);
    EXPECT_TRUE(holdsInOrder(text, {u"Tarih"_s, QString::number(report), basic::shortDateText(day), u"Ayşe"_s,
                                    u"75,50"_s, u"TOPLAM"_s, u"1"_s, u"75,50"_s}));
}

} // namespace
