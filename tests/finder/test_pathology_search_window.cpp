// The pathology report search as the user drives it from the main window of the pathology
// edition: Find enabled by a criterion or the date range alone, the list with the chosen
// columns and the totals row (fees read with either decimal separator, the diagnosis cut to 50
// characters), the scan of the language setting, the referrer lists and their completion, the
// double-click that opens the found report by its record number and nothing for a person who
// cannot be loaded, and the list printed to PDF and read back.

#include "FinderTestSupport.h"
#include "ReportSearchFixture.h"
#include "core/DatabaseHandles.h"
#include "finder/frmsearchpat.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "pathology/frmpathology.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/dao/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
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

class PathologySearchWindow : public ReportSearchFixture<frmsearchpat> {
protected:
    PathologySearchWindow() : ReportSearchFixture(u"Pathology"_s, 9, u"Pathology"_s) {}

    static qint64 addReport(const QString& name, QDate on)
    {
        return addIndexedRecord(rsPathology, u"Pathology"_s, name, on, 9, u"Pathology"_s);
    }

    static void setField(qint64 count, const char* field, const dao::Value& value)
    {
        setRecordFields(u"Pathology"_s, count, {{field, value}});
    }

    static void addLookupRow(dao::Recordset& list, const QString& field, const QString& value)
    {
        list.AddNew();
        list.SetField(field, dao::Value(value));
        list.Update();
    }
};

// The caption is the report search's; the date range alone enables Find; Find lists the dates
// in order, the names and the chosen columns, and closes with the totals row.
TEST_F(PathologySearchWindow, FindListsTheReportsWithTheChosenColumnsAndTheTotalsRow)
{
    const qint64 first = addReport(u"Ayşe Kaya"_s, day);
    const qint64 second = addReport(u"Mehmet Demir"_s, day.addDays(-2));
    const qint64 third = addReport(u"Mehmet Demir"_s, day.addDays(-1));
    const qint64 outside = addReport(u"Ayşe Kaya"_s, day.addDays(-3));
    setField(first, "Fee", dao::Value(u"100,50"_s));
    setField(second, "Fee", dao::Value(u"20.25"_s));
    setField(third, "Fee", dao::Value(u"abc"_s));
    setField(outside, "Fee", dao::Value(u"7,00"_s));
    setField(first, "Doctor", dao::Value(u"Dr. Patolog"_s));
    const QString longDiagnosis = u"İnvaziv duktal karsinom, grade 2, cerrahi sınırlar temiz, lenf nodu yok"_s;
    setField(first, "Diagnosis", dao::Value(longDiagnosis));
    setField(second, "Diagnosis", dao::Value(u"Benign"_s));
    bool ran = false;
    withSearch([&](frmsearchpat& search) {
        ran = true;
        EXPECT_EQ(search.windowTitle(), u"Rapor Ara"_s);
        EXPECT_FALSE(search.butbul->isEnabled());
        EXPECT_FALSE(search.menus.mnuyazdır->isEnabled());
        EXPECT_FALSE(search.menus.mnuonizleme->isEnabled());
        // The date range alone enables Find, and unticked disables it again.
        search.ChkTariharalığı->click();
        EXPECT_TRUE(search.butbul->isEnabled());
        EXPECT_TRUE(search.dpt1->isEnabled());
        search.ChkTariharalığı->click();
        EXPECT_FALSE(search.butbul->isEnabled());
        EXPECT_FALSE(search.dpt2->isEnabled());
        search.txtyorum->setText(u" "_s);
        EXPECT_TRUE(search.butbul->isEnabled()) << "a blank is a criterion";
        search.txtyorum->clear();
        search.ChkTariharalığı->click();
        search.dpt1->setDate(day.addDays(-2));
        search.dpt2->setDate(day);
        search.Ldoktor->click();
        search.LÜcret->click();
        search.lteshis->click();
        search.butbul->click();
        EXPECT_EQ(search.lstbul->ColumnHeaderCount(), 5);
        EXPECT_EQ(listed(*search.lstbul),
                  (QStringList{basic::shortDateText(day.addDays(-2)), basic::shortDateText(day.addDays(-1)),
                               basic::shortDateText(day), u"TOPLAM"_s}));
        EXPECT_EQ(listed(*search.lstbul, 1),
                  (QStringList{u"Mehmet Demir"_s, u"Mehmet Demir"_s, u"Ayşe Kaya"_s, u"3"_s}));
        EXPECT_EQ(listed(*search.lstbul, 2), (QStringList{u""_s, u""_s, u"Dr. Patolog"_s, u""_s}));
        // Fees read with either separator; one that is no number is listed and not counted.
        EXPECT_EQ(listed(*search.lstbul, 3), (QStringList{u"20.25"_s, u"abc"_s, u"100,50"_s, u"120,75"_s}));
        EXPECT_EQ(listed(*search.lstbul, 4),
                  (QStringList{u"Benign"_s, u""_s, longDiagnosis.left(50), u""_s}));
        EXPECT_FALSE(search.butbul->isEnabled());
        EXPECT_TRUE(search.menus.mnuyazdır->isEnabled());
        EXPECT_TRUE(search.menus.mnuonizleme->isEnabled());
        // A column box re-evaluates Find.
        search.Ldoktor->click();
        EXPECT_TRUE(search.butbul->isEnabled());
        search.close();
    });
    EXPECT_TRUE(ran);
}

// The fee total counts the fees written with the regional grouping ("1.234,5" under Turkish
// settings) and leaves out only those that fit no form.
TEST_F(PathologySearchWindow, TheFeeTotalCountsGroupedFees)
{
    basic::setRegionalSettings(basic::RegionalSettings::turkish());
    const char* const fees[] = {"12,5.3", "1.234,5", "12,50"};
    for (int i = 0; i < 3; ++i)
        setField(addReport(u"Ayşe Kaya"_s, day.addDays(-i)), "Fee", dao::Value(QString::fromLatin1(fees[i])));
    withSearch([&](frmsearchpat& search) {
        search.ChkTariharalığı->click();
        search.dpt1->setDate(day.addDays(-2));
        search.dpt2->setDate(day);
        search.LÜcret->click();
        search.butbul->click();
        EXPECT_EQ(listed(*search.lstbul, 2).last(), u"1247,00"_s);
        search.close();
    });
    basic::resetRegionalSettings();
}

// Find scans with Turkish folding while "Language" is exactly "tr", and with plain upper case
// otherwise.
TEST_F(PathologySearchWindow, TheLanguageSettingChoosesTheFolding)
{
    const qint64 report = addReport(u"Ayşe Kaya"_s, day);
    setField(report, "Diagnosis", dao::Value(u"KIST"_s));
    QList<int> rows;
    withSearch([&](frmsearchpat& search) {
        search.txttanı->setText(u"ki"_s);
        search.butbul->click();
        rows << search.lstbul->ItemCount();
        useLanguage(u"TR"_s);
        // Find stays off after a search until a criterion changes.
        search.txttanı->setText(u"k"_s);
        search.txttanı->setText(u"ki"_s);
        search.butbul->click();
        rows << search.lstbul->ItemCount();
        search.close();
    });
    EXPECT_EQ(rows, (QList<int>{1, 2})) << "only the totals row, then the report and the totals row";
}

// The name column is headed as the card's name box is labelled.
TEST_F(PathologySearchWindow, TheNameColumnCarriesTheCaptionOfTheCardsNameLabel)
{
    addReport(u"Ayşe Kaya"_s, day);
    main->lisim->setText(u"Hasta"_s);
    withSearch([&](frmsearchpat& search) {
        search.ChkTariharalığı->click();
        search.dpt1->setDate(day);
        search.dpt2->setDate(day);
        search.butbul->click();
        ASSERT_EQ(search.lstbul->ColumnHeaderCount(), 2);
        EXPECT_EQ(search.lstbul->ColumnHeaderText(1), u"Hasta"_s);
        EXPECT_EQ(listed(*search.lstbul, 1), (QStringList{u"Ayşe Kaya"_s, u"1"_s}));
        search.close();
    });
}

// The referrer boxes list every row of their tables, the department rows that begin with "#"
// among them; typing completes from the list and keeps what was typed.
TEST_F(PathologySearchWindow, ReferrerListsHoldEveryRowAndCompleteWhatIsTyped)
{
    addLookupRow(rsReferance2, u"Referance"_s, u"Dr. Zeki Can"_s);
    addLookupRow(rsReferance2, u"Referance"_s, u"Dr. Ali Veli"_s);
    addLookupRow(rsCorvaneCenter, u"Corvane Center"_s, u"Genel Cerrahi"_s);
    addLookupRow(rsCorvaneCenter, u"Corvane Center"_s, u"#etiket"_s);
    withSearch([&](frmsearchpat& search) {
        QStringList doctors;
        for (int i = 0; i < search.Comgönderendoktor->count(); ++i)
            doctors << search.Comgönderendoktor->itemText(i);
        EXPECT_EQ(doctors, (QStringList{u"Dr. Ali Veli"_s, u"Dr. Zeki Can"_s}));
        QStringList departments;
        for (int i = 0; i < search.comGönderenbölüm->count(); ++i)
            departments << search.comGönderenbölüm->itemText(i);
        EXPECT_EQ(departments, (QStringList{u"#etiket"_s, u"Genel Cerrahi"_s}));
        EXPECT_TRUE(search.Comgönderendoktor->currentText().isEmpty());
        EXPECT_FALSE(search.butbul->isEnabled());
        QTest::keyClicks(search.comGönderenbölüm->lineEdit(), u"gen"_s);
        EXPECT_EQ(search.comGönderenbölüm->currentText(), u"genel Cerrahi"_s);
        EXPECT_TRUE(search.butbul->isEnabled());
        search.close();
    });
}

// A double-click opens the row's report by its record number, among two of one day; the
// totals row opens nothing.
TEST_F(PathologySearchWindow, DoubleClickOpensTheFoundReportByItsNumber)
{
    const qint64 earlier = addReport(u"Ayşe Kaya"_s, day);
    const qint64 chosen = addReport(u"Ayşe Kaya"_s, day);
    setField(earlier, "Diagnosis", dao::Value(u"nodül"_s));
    setField(chosen, "Diagnosis", dao::Value(u"nodüler hiperplazi"_s));
    qint64 shownRecord = -1;
    QString shownPerson;
    withSearch([&](frmsearchpat& search) {
        search.txttanı->setText(u"NODÜL"_s);
        search.butbul->click();
        ASSERT_EQ(search.lstbul->ItemCount(), 3);
        EXPECT_EQ(search.lstbul->ListItems(2)->Tag().toLongLong(), chosen);
        // The totals row opens nothing.
        doubleClick(*search.lstbul, search.lstbul->ListItems(3));
        EXPECT_FALSE(ui::Windows::isLoaded<frmpathology>());
        ui::testing::answerModal<frmpathology>([&](frmpathology& report) {
            shownRecord = report.recordNumber();
            shownPerson = report.lblisim->text();
            EXPECT_TRUE(search.isVisible());
            report.close();
        });
        doubleClick(*search.lstbul, search.lstbul->ListItems(2));
        EXPECT_TRUE(search.isVisible()) << "the search stays open with its list";
        EXPECT_EQ(search.lstbul->ItemCount(), 3);
        search.close();
    });
    EXPECT_EQ(shownRecord, chosen);
    EXPECT_EQ(shownPerson, u"Ayşe Kaya"_s);
    EXPECT_EQ(main->Txtİsim->text(), u"Ayşe Kaya"_s);
}

TEST_F(PathologySearchWindow, APersonThatCannotBeLoadedOpensNothing)
{
    const qint64 report = addReport(u"Kartı Yok"_s, day);
    setField(report, "Makroscopi", dao::Value(u"doku"_s));
    withSearch([&](frmsearchpat& search) {
        search.txtmakroskopi->setText(u"doku"_s);
        search.butbul->click();
        ASSERT_EQ(search.lstbul->ItemCount(), 2);
        ui::testing::answerMessageBox(ui::vbOK);
        doubleClick(*search.lstbul, search.lstbul->ListItems(1));
        EXPECT_FALSE(ui::Windows::isLoaded<frmpathology>());
        search.close();
    });
    EXPECT_NE(main->Txtİsim->text(), u"Kartı Yok"_s);
}

// Print puts the list with its header, every row and the totals on the page, read back from
// the PDF.
TEST_F(PathologySearchWindow, PrintedListReadsBackFromThePdf)
{
    const qint64 report = addReport(u"Ayşe Kaya"_s, day);
    setField(report, "Alınma Yeri", dao::Value(u"Sol meme"_s));
    setField(report, "Fee", dao::Value(u"75.50"_s));
    setField(report, "Diagnosis", dao::Value(u"Fibroadenom"_s));
    const QString file = QDir(testsupport::programFolder()).filePath(u"patoloji.pdf"_s);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    withSearch([](frmsearchpat& search) {
        search.txtAlınmayeri->setText(u"meme"_s);
        search.LÜcret->click();
        search.lteshis->click();
        search.butbul->click();
        search.menus.mnuyazdır->trigger();
        search.close();
    });
    const QString text = windowtest::pdfText(file);
    EXPECT_TRUE(holdsInOrder(text, {u"Tarih"_s, basic::shortDateText(day), u"Ayşe"_s, u"75.50"_s,
                                    u"Fibroadenom"_s, u"TOPLAM"_s, u"1"_s, u"75,50"_s}));
}

} // namespace
