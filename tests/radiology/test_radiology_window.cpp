// The radiology report window as the user works it: a formatted report saved and loaded back
// unchanged, the person's `Visit` row after save, re-date and delete, New starting a report of
// its own, Copy, a report of five pages printed whole, and saved reports opened by LibreOffice.

#include "../exam/ExamFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/runtime/DateText.h"
#include "platform/print/TextMeasure.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "radiology/FrmRad.h"
#include "recordkit/MainWindowParts.h"
#include "services/ExecutableName.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/PdfText.h"
#include "support/TestToday.h"
#include "radiology/RadiologyPerson.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using radiologytest::person;
using testclock::today;

class RadiologyWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(today);
        examtest::loadMain(person, u"1975"_s, 14, u"Radiology"_s);
    }

    static FrmRad& open()
    {
        servicestest::ensureCard(person);
        FrmRad& window = ui::Windows::get<FrmRad>();
        window.lblisim->setText(person);
        return window;
    }
};

// A report of two fonts, bold and italic runs, indented and centred paragraphs and every
// Turkish letter.
// Prints the report on a recording printer, answering No to saving first; the recording.
const printing::RecordingSurface& printWithoutSaving(FrmRad& window)
{
    auto recording = std::make_unique<printing::RecordingSurface>();
    const printing::RecordingSurface& printer = *recording;
    printing::InstallPrinter(std::move(recording));
    ui::testing::answerMessageBox(ui::vbNo);
    window.menuItem(u"mnuyazdır"_s)->trigger();
    return printer;
}

// The first text drawn that starts with `start`, or none.
const printing::RecordingSurface::Operation* textStartingWith(const printing::RecordingSurface& printer,
                                                              const QString& start)
{
    for (const auto& operation : printer.operations())
        if (operation.kind == printing::RecordingSurface::Kind::Text && operation.text.startsWith(start))
            return &operation;
    return nullptr;
}

const QString formatted =
    u"{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Liberation Serif;}"
    "{\\f1\\fnil\\fcharset162 Liberation Sans;}}"
    "\\pard\\li200\\ri1000\\f0\\fs24 Akci\\'f0er grafisi: \\b normal\\b0 , \\i kalp\\i0  g\\'f6lgesi.\\par "
    "\\pard\\li1440\\qc\\f1\\fs32 \\'c7\\'d0\\'dd\\'d6\\'de\\'dc \\'e7\\'f0\\'fd\\'f6\\'fe\\'fc i\\'dd\\par "
    "\\pard\\li200\\ri1000\\f0\\fs24 Sonu\\'e7: patoloji yok.\\par}"_s;

// The stored row of a report: its fields as read back from `Physical Exam`.
QString storedField(qint64 count, const QString& field)
{
    rsPhysicalExam.Seek(u"="_s, dao::Value(count));
    return rsPhysicalExam.NoMatch() ? u"<none>"_s : rsPhysicalExam.Fields(field).toString();
}

std::optional<std::pair<QString, QDate>> visitRow()
{
    rsVisit.Seek(u"="_s, dao::Value(u"Radiology\\"_s + person));
    if (rsVisit.NoMatch())
        return std::nullopt;
    return std::pair{rsVisit.Fields(u"Visit Numbers"_s).toString(), rsVisit.Fields(u"Last Visit Date"_s).toDate()};
}

TEST_F(RadiologyWindow, AFormattedReportComesBackUnchangedAndItsPlainTextIsStored)
{
    FrmRad& window = open();
    window.rtfText->SetTextRTF(formatted);
    const QString written = window.rtfText->TextRTF();
    ASSERT_TRUE(window.commandEnabled(u"mnukaydet"_s));
    ASSERT_TRUE(window.saveCommand());
    const qint64 saved = window.recordNumber();
    ASSERT_NE(saved, 0);
    EXPECT_FALSE(window.commandEnabled(u"mnukaydet"_s));

    window.newCommand();
    EXPECT_TRUE(window.rtfText->Text().isEmpty());
    ASSERT_TRUE(window.selectVisit(saved));
    EXPECT_EQ(window.rtfText->TextRTF(), written);
    EXPECT_FALSE(window.commandEnabled(u"mnukaydet"_s)) << "a loaded report is unchanged";
    const QString plain = storedField(saved, u"Physical Exam4"_s);
    EXPECT_TRUE(plain.contains(u"ÇĞİÖŞÜ çğıöşü iİ"_s)) << plain.toStdString();
    EXPECT_TRUE(plain.startsWith(u"Akciğer grafisi: normal"_s));
    EXPECT_FALSE(plain.contains(u"\\rtf"_s));
    EXPECT_EQ(storedField(saved, u"Speciality"_s), u"14"_s);
}

// The Turkish program started as the radiology edition's link, which Qt takes as the
// application's name.
class RadiologyEdition : public RadiologyWindow {
protected:
    void SetUp() override
    {
        setStartedAsForTest(u"/opt/corvane/Radiology"_s);
        QCoreApplication::setApplicationName(u"Radiology"_s);
        examtest::useLanguage(u"tr"_s);
        RadiologyWindow::SetUp();
    }

    void TearDown() override { setStartedAsForTest(QString()); }
};

// The old-fee question has no title of its own: it shows the application's title, the
// program's name, never the link's English name "Radiology" in the Turkish program.
TEST_F(RadiologyEdition, TheOldFeeQuestionIsTitledWithTheProgramsName)
{
    FrmRad& window = open();
    window.rtfText->SetText(u"Batın USG normal."_s);
    ASSERT_TRUE(window.saveCommand());
    const qint64 saved = window.recordNumber();
    dbCorvane.Execute(u"UPDATE [Physical Exam] SET Fee = ? WHERE Count = ?"_s,
                      {dao::Value(u"15000000"_s), dao::Value(saved)});
    window.newCommand();
    QString title = u"not asked"_s;
    ui::testing::answerMessageBox([&title](const ui::MessageBoxRequest& box) {
        title = box.title;
        return ui::vbNo;
    });
    ASSERT_TRUE(window.selectVisit(saved));
    EXPECT_EQ(title, u"Corvane"_s);
}

TEST_F(RadiologyWindow, TheVisitRowFollowsSaveRedateAndDelete)
{
    FrmRad& window = open();
    window.rtfText->SetText(u"Batın USG normal."_s);
    window.txttarih->setDate(today.addDays(-10));
    ASSERT_TRUE(window.saveCommand());
    const qint64 first = window.recordNumber();
    auto row = visitRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->first, QString::number(first) + u';');
    EXPECT_EQ(row->second, today.addDays(-10));
    EXPECT_EQ(window.Lsttarihler->count(), 1);
    EXPECT_EQ(mainwindowparts::examButtonPicture(), u"raporv"_s);

    // A second report of the same day is a report of its own.
    window.newCommand();
    window.rtfText->SetText(u"Tiroid USG normal."_s);
    window.txttarih->setDate(today.addDays(-10));
    ASSERT_TRUE(window.saveCommand());
    const qint64 second = window.recordNumber();
    EXPECT_NE(second, first);
    EXPECT_EQ(window.Lsttarihler->count(), 2);

    // Re-dated to a later day: the index row's last date follows.
    window.txttarih->setDate(today.addDays(-2));
    window.rtfText->SetText(u"Tiroid USG: nodül yok."_s);
    ASSERT_TRUE(window.saveCommand());
    row = visitRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->first, QString::number(first) + u';' + QString::number(second) + u';');
    EXPECT_EQ(row->second, today.addDays(-2));

    // Both deleted: the row goes, and the examination button shows no reports. The question
    // names the date and the sample.
    window.setSampleName(u"tiroid"_s);
    for (const qint64 number : {second, first}) {
        ASSERT_TRUE(window.selectVisit(number));
        ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
            EXPECT_TRUE(box.text.endsWith(u"   'tiroid'"_s)) << box.text.toStdString();
            return ui::vbYes;
        });
        window.menuItem(u"mnusil1"_s)->trigger();
        EXPECT_EQ(storedField(number, u"Count"_s), u"<none>"_s);
    }
    EXPECT_FALSE(visitRow());
    EXPECT_EQ(window.Lsttarihler->count(), 0);
    EXPECT_EQ(mainwindowparts::examButtonPicture(), u"rapor"_s);
}

TEST_F(RadiologyWindow, NewStartsAReportWithoutTheSamplePicturesAndFilmOfTheOneBefore)
{
    FrmRad& window = open();
    window.rtfText->SetText(u"Diz MR."_s);
    window.setSampleName(u"diz"_s);
    window.txtp2->setText(u"/resimler/diz.jpg"_s);
    window.txtmov->setText(u"/filmler/diz.avi"_s);
    ASSERT_TRUE(window.saveCommand());
    window.newCommand();
    EXPECT_TRUE(window.lblornek->text().isEmpty());
    EXPECT_TRUE(window.txtp2->text().isEmpty());
    EXPECT_TRUE(window.txtmov->text().isEmpty());
    window.rtfText->SetText(u"Omuz MR."_s);
    ASSERT_TRUE(window.saveCommand());
    EXPECT_EQ(storedField(window.recordNumber(), u"Picture2"_s), QString());
    EXPECT_EQ(storedField(window.recordNumber(), u"Mov"_s), QString());
    EXPECT_EQ(storedField(window.recordNumber(), u"Physical Exam2"_s), QString());
}

// A sample of Documents/Simples written as the report box writes it.
QString writeSample(const QString& name, const QString& text)
{
    const QString folder = FrmRad::sampleFolder();
    QDir().mkpath(folder);
    richtext::RichTextBox box;
    box.SetText(text);
    const QString path = QDir(folder).filePath(name);
    EXPECT_TRUE(box.SaveFile(path));
    return path;
}

TEST_F(RadiologyWindow, TheSampleChosenAtOpeningStartsTheReport)
{
    const QString sample = writeSample(u"akciger.grafisi.rtf"_s, u"Akciğer grafisi: "_s);
    ui::testing::answerFileDialog(sample);
    FrmRad& window = open();
    EXPECT_EQ(window.lblornek->text(), u"akciger"_s);
    EXPECT_EQ(window.rtfText->Text(), u"Akciğer grafisi: "_s);
    EXPECT_EQ(window.rtfText->RightMargin(), 9300);
    EXPECT_TRUE(window.commandEnabled(u"mnukaydet"_s));
}

TEST_F(RadiologyWindow, WithoutASampleFolderItIsMadeAndNothingIsOffered)
{
    ASSERT_FALSE(QDir(FrmRad::sampleFolder()).exists());
    FrmRad& window = open();
    EXPECT_TRUE(QDir(FrmRad::sampleFolder()).exists());
    EXPECT_TRUE(window.rtfText->Text().isEmpty());
    EXPECT_TRUE(window.lblornek->text().isEmpty());
}

TEST_F(RadiologyWindow, UnsavedChangesAreAskedAboutBeforeASampleReplacesTheReport)
{
    FrmRad& window = open();
    window.rtfText->SetText(u"Yazılmış rapor."_s);
    const QString sample = writeSample(u"batin.rtf"_s, u"Batın USG: "_s);
    // Cancel keeps the report and opens no dialog.
    ui::testing::answerMessageBox(ui::vbCancel);
    window.mnuaç_Click();
    EXPECT_EQ(window.rtfText->Text(), u"Yazılmış rapor."_s);
    // No gives the typed text up for the sample.
    ui::testing::answerMessageBox(ui::vbNo);
    ui::testing::answerFileDialog(sample);
    window.mnuaç_Click();
    EXPECT_EQ(window.rtfText->Text(), u"Batın USG: "_s);
    EXPECT_EQ(window.lblornek->text(), u"batin"_s);
    EXPECT_EQ(window.recordNumber(), 0);
}

// A sample that cannot be read is told in the user's language first, the file and the system's
// words after it; the report stays as it was.
TEST_F(RadiologyWindow, ASampleThatCannotBeReadIsToldInTheUsersLanguage)
{
    FrmRad& window = open();
    const QString missing = QDir(FrmRad::sampleFolder()).filePath(u"yok.rtf"_s);
    const QString plain = writeSample(u"duz.rtf"_s, u"x"_s);
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("plain words, no rich text");
    }
    for (const QString& sample : {missing, plain}) {
        SCOPED_TRACE(sample.toStdString());
        QString shown;
        ui::testing::answerFileDialog(sample);
        ui::testing::answerMessageBox([&shown](const ui::MessageBoxRequest& box) {
            shown = box.text;
            return ui::vbOK;
        });
        window.mnuaç_Click();
        EXPECT_TRUE(shown.startsWith(dilmetni(u"msgdosyaokunamiyor"_s))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(sample))) << shown.toStdString();
        EXPECT_TRUE(window.rtfText->Text().isEmpty());
    }
}

TEST_F(RadiologyWindow, CopyPutsTheSelectionAsRichTextAndAsPlainText)
{
    FrmRad& window = open();
    window.rtfText->SetTextRTF(formatted);
    window.rtfText->Select(0, 7);
    window.mnukopyala_Click();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), u"Akciğer"_s);
    EXPECT_FALSE(copied->text().contains(u"\\rtf"_s));
    EXPECT_TRUE(copied->hasFormat(u"text/rtf"_s) || copied->hasFormat(u"application/rtf"_s));
}

TEST_F(RadiologyWindow, AFivePageReportPrintsEveryLineOnceOverItsPages)
{
    const QString file = QDir(testsupport::programFolder()).filePath(u"rapor.pdf"_s);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    FrmRad& window = open();
    QString rtf = u"{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fnil\\fcharset162 Liberation Serif;}}\\f0\\fs24 "_s;
    constexpr int lines = 240;
    for (int i = 1; i <= lines; ++i)
        rtf += u"Bulgu %1 \\'fe\\'f0\\'fd g\\'f6r\\'fcnt\\'fc\\par "_s.arg(i);
    window.rtfText->SetTextRTF(rtf + u'}');
    window.lblsablonno->setText(u"7"_s);
    imzametni = u"Dr. Ali Er"_s;
    const qint16 margin = solmarj;
    ui::testing::answerMessageBox(ui::vbNo); // print without saving
    window.menuItem(u"mnuyazdır"_s)->trigger();

    ASSERT_TRUE(QFile::exists(file));
    const QString text = windowtest::pdfText(file);
    EXPECT_GE(text.count(u'\f'), 5) << text.toStdString();
    for (int i = 1; i <= lines; ++i)
        EXPECT_EQ(text.count(u"Bulgu %1 şğı görüntü"_s.arg(i)), 1) << i;
    EXPECT_EQ(solmarj, margin) << "the printout's margin is its own";
}

TEST_F(RadiologyWindow, TheBodyStartsWhereTheTemplatePutsIt)
{
    struct Case {
        int number;
        double top;
    };
    // The text alone at the margin's depth, the signed page without heading near the top, the
    // page with header space under it.
    const Case cases[] = {{0, 1150}, {5, 300}, {1, 2700}};
    FrmRad& window = open();
    window.rtfText->SetText(u"Batın USG normal."_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        window.lblsablonno->setText(QString::number(c.number));
        auto recording = std::make_unique<printing::RecordingSurface>();
        const printing::RecordingSurface& printer = *recording;
        printing::InstallPrinter(std::move(recording));
        ui::testing::answerMessageBox(ui::vbNo); // print without saving
        window.menuItem(u"mnuyazdır"_s)->trigger();
        const auto first = std::find_if(printer.operations().begin(), printer.operations().end(),
                                        [](const printing::RecordingSurface::Operation& operation) {
                                            return operation.kind == printing::RecordingSurface::Kind::Text;
                                        });
        ASSERT_NE(first, printer.operations().end());
        // The body is drawn in runs of one format: the first run starts with the first letter.
        EXPECT_TRUE(first->text.startsWith(u'B')) << first->text.toStdString();
        EXPECT_EQ(first->at.y(), c.top);
    }
    ui::testing::answerMessageBox(ui::vbNo); // closing asks about the unsaved report
    ui::unload(&window);
}

// The signature stands 400 twips under the report's last line (the engine's other printouts
// leave 200), on every signed template.
TEST_F(RadiologyWindow, TheSignatureStandsFourHundredTwipsUnderTheReport)
{
    FrmRad& window = open();
    // The report's last line ends, so the body leaves the position under it.
    window.rtfText->SetText(u"Batın USG normal.\nKaraciğer normal.\n"_s);
    imzametni = u"Prof. Dr. Ali Er"_s;
    for (const int number : {5, 7, 9}) {
        SCOPED_TRACE(number);
        window.lblsablonno->setText(QString::number(number));
        const printing::RecordingSurface& printer = printWithoutSaving(window);
        const auto textAt = [&](const QString& start) { return textStartingWith(printer, start); };
        const auto* lastLine = textAt(u"Karaci"_s);
        // The signature is drawn a character at a time from its first letter.
        const auto* signature = textAt(u"P"_s);
        ASSERT_NE(lastLine, nullptr);
        ASSERT_NE(signature, nullptr);
        EXPECT_NEAR(signature->at.y() - lastLine->at.y(), printing::TextMeasure::lineHeight(lastLine->font) + 400,
                    0.01);
    }
    ui::testing::answerMessageBox(ui::vbNo); // closing asks about the unsaved report
    ui::unload(&window);
}

// Every line of the report starts at the margin where the heading does, the indented and the
// centred paragraph too, each paragraph on a line of its own; the name line names the day of
// printing, not the report's date.
TEST_F(RadiologyWindow, TheReportsLinesStartAtTheMarginAndTheNameLineNamesToday)
{
    FrmRad& window = open();
    window.rtfText->SetTextRTF(formatted);
    window.txttarih->setDate(today.addDays(-10));
    window.lblsablonno->setText(u"7"_s);
    const printing::RecordingSurface& printer = printWithoutSaving(window);
    const auto textAt = [&](const QString& start) { return textStartingWith(printer, start); };
    double previousTop = 0;
    for (const QString& start : {u"Akci"_s, u"ÇĞİÖŞÜ"_s, u"Sonu"_s}) {
        const auto* line = textAt(start);
        ASSERT_NE(line, nullptr) << start.toStdString() << " in " << printer.texts().join(u'|').toStdString();
        EXPECT_EQ(line->at.x(), 1150) << start.toStdString();
        EXPECT_GT(line->at.y(), previousTop) << start.toStdString();
        previousTop = line->at.y();
    }
    EXPECT_NE(textAt(basic::shortDateText(today)), nullptr) << printer.texts().join(u'|').toStdString();
    EXPECT_EQ(textAt(basic::shortDateText(today.addDays(-10))), nullptr);
    ui::testing::answerMessageBox(ui::vbNo); // closing asks about the unsaved report
    ui::unload(&window);
}

// --- Through LibreOffice, where it is installed -------------------------------------------------

QString libreOffice()
{
    for (const char* name : {"soffice", "libreoffice"})
        if (const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name)); !path.isEmpty())
            return path;
    return {};
}

TEST_F(RadiologyWindow, LibreOfficeOpensASavedReportAsWritten)
{
    const QString office = libreOffice();
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed: the saved report is not sent through it";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FrmRad& window = open();
    window.rtfText->SetTextRTF(formatted);
    const QString sample = folder.filePath(u"akciger.rtf"_s);
    ui::testing::answerFileDialog(sample);
    window.mnukaydet1_Click();
    ASSERT_TRUE(QFile::exists(sample));
    EXPECT_EQ(window.lblornek->text(), sample);

    QProcess process;
    process.start(office, {u"--headless"_s, u"-env:UserInstallation=file://"_s + folder.path() + u"/profile"_s,
                           u"--convert-to"_s, u"txt:Text (encoded):UTF8"_s, u"--outdir"_s, folder.path(), sample});
    ASSERT_TRUE(process.waitForFinished(120000));
    QFile text(folder.filePath(u"akciger.txt"_s));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString words = QString::fromUtf8(text.readAll());
    for (const QString& expected : {u"Akciğer grafisi: normal, kalp gölgesi."_s, u"ÇĞİÖŞÜ çğıöşü iİ"_s,
                                    u"Sonuç: patoloji yok."_s})
        EXPECT_TRUE(words.contains(expected)) << expected.toStdString();
}

} // namespace
