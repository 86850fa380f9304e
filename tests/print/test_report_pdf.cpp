// A report printed to a PDF file (the printer dialog's "print to file", and the output of a
// machine without a printer), read back with pdftotext: Turkish letters, the order of the
// parts, the signature last, further pages.

#include "PrintTestSupport.h"
#include "core/ProgramVariables.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterChoice.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "print/ReportCommands.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

using namespace printtest;

namespace {

QString pdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>")
            .arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Prints to a PDF file instead of the recording printer.
QString printToFile(const QString& name)
{
    const QString file = QDir(testsupport::programFolder()).filePath(name);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    return file;
}

// The parts in the order given, each after the one before.
void expectInOrder(const QString& text, const QStringList& parts)
{
    qsizetype at = 0;
    for (const QString& part : parts) {
        const qsizetype found = text.indexOf(part, at);
        ASSERT_GE(found, 0) << part.toStdString() << " after position " << at << " in:\n"
                            << text.toStdString();
        at = found + part.size();
    }
}

using ReportPdf = PrintTest;

TEST_F(ReportPdf, ReadsBackWithTurkishLettersInOrderAndTheSignatureLast)
{
    const QString file = printToFile(QStringLiteral("rapor.pdf"));
    writeSimpleLetterhead();
    imzametni = QStringLiteral("Dr. Ayşe Öztürk  \r\nKardiyoloji Bölümü");
    SampleReportWindow window;
    window.lblisim->setText(QStringLiteral("Şükrü Çağlar*"));
    window.fields = {{QStringLiteral("Şikayet"), QStringLiteral("Göğüs ağrısı, çarpıntı")},
                     {QStringLiteral("Öykü"), QStringLiteral("İki haftadır süren ıslık sesi")},
                     {QStringLiteral("Tanı"), QStringLiteral("Ğ ğ Ü ü Ş ş İ ı Ö ö Ç ç")}};
    window.setTemplate(9);

    reportPrintCommand(window);

    ASSERT_TRUE(QFile::exists(file));
    const QString text = pdfText(file);
    expectInOrder(text,
                  {QStringLiteral("Corvane Kliniği"), QStringLiteral("İsim"), QStringLiteral("Şükrü Çağlar"),
                   QStringLiteral("15.03.2024"), QStringLiteral("Şikayet : Göğüs ağrısı, çarpıntı"),
                   QStringLiteral("Öykü : İki haftadır süren ıslık sesi"),
                   QStringLiteral("Tanı : Ğ ğ Ü ü Ş ş İ ı Ö ö Ç ç"), QStringLiteral("Dr. Ayşe Öztürk"),
                   QStringLiteral("Kardiyoloji Bölümü")});
    EXPECT_FALSE(text.contains(QStringLiteral("Çağlar*")));
    EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("Kardiyoloji Bölümü")));
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page";
}

TEST_F(ReportPdf, AThreePageReportFillsThreePagesOfTheFile)
{
    const QString file = printToFile(QStringLiteral("uzun.pdf"));
    imzametni = QStringLiteral("Dr. Ayşe Öztürk");
    SampleReportWindow window;
    window.lblisim->setText(QStringLiteral("Şükrü Çağlar"));
    for (int i = 1; i <= 130; ++i)
        window.fields.append({QStringLiteral("Satır %1").arg(i), QStringLiteral("ölçüm değeri")});
    window.setTemplate(7);

    reportPrintCommand(window);

    const QStringList pages = pdfText(file).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3);
    for (const QString& page : pages)
        EXPECT_TRUE(page.contains(QStringLiteral("Şükrü Çağlar"))) << "every page carries the name line";
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Satır 1 : ölçüm değeri")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Satır 130 : ölçüm değeri")));
    EXPECT_TRUE(pages[2].trimmed().endsWith(QStringLiteral("Dr. Ayşe Öztürk")));
    QStringList all;
    for (int i = 1; i <= 130; ++i)
        all << QStringLiteral("Satır %1 : ").arg(i);
    expectInOrder(pages.join(QString()), all);
}

// A job that cannot be ended (the file cannot be written) is reported in the user's
// language; the program goes on.
TEST_F(ReportPdf, AFileThatCannotBeWrittenIsReported)
{
    printToFile(QStringLiteral("yok/olmayan/klasor/rapor.pdf"));
    SampleReportWindow window;
    window.fields = {{QStringLiteral("Tanı"), QStringLiteral("normal")}};
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text,
                  QStringLiteral("Yazdırılamadı: yazıcıya ulaşılamadı ya da çıktı dosyası yazılamadı."));
        return ui::vbOK;
    });
    reportPrintCommand(window);
}

// With no printer on the machine, Print first asks where the PDF goes: in the documents folder
// at first, under the window's caption (the characters no file name holds left out) and the
// job's own time; the folder chosen is remembered for the next job, and the user is told where
// each file went. Cancel prints nothing.
TEST_F(ReportPdf, WithoutAPrinterTheUserChoosesWhereThePdfGoesAndIsTold)
{
    printing::testing::setMachineHasPrinter(false);
    const auto printerAgain = qScopeGuard([] { printing::testing::setMachineHasPrinter(std::nullopt); });
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice({});
    SampleReportWindow window;
    window.setWindowTitle(QStringLiteral("Eko: Ayşe/Kaya"));
    window.fields = {{QStringLiteral("Tanı"), QStringLiteral("normal")}};
    const QString chosenFolder = QDir(testsupport::programFolder()).filePath(QStringLiteral("Çıktılar"));
    QDir().mkpath(chosenFolder);

    // The printer exists before the job; the job's file is still named with the job's time.
    printing::Printer();
    QTest::qWait(30);
    const QDateTime jobStart = QDateTime::currentDateTime();
    const QString first = QDir(chosenFolder).filePath(QStringLiteral("rapor.pdf"));
    ui::testing::answerFileDialog([&](const ui::FileDialogRequest& request) {
        EXPECT_EQ(request.kind, ui::FileDialogRequest::Save);
        EXPECT_EQ(request.title, QStringLiteral("Çıktıyı PDF Olarak Kaydet"));
        const QFileInfo proposed(request.fileName);
        const QString name = QStringLiteral("Eko Ayşe Kaya ");
        EXPECT_TRUE(proposed.fileName().startsWith(name)) << request.fileName.toStdString();
        const QDateTime stamp = QDateTime::fromString(proposed.completeBaseName().mid(name.size()),
                                                      QStringLiteral("yyyy-MM-dd hh-mm-ss-zzz"));
        EXPECT_TRUE(stamp.isValid());
        EXPECT_GE(stamp, jobStart) << "named with the job's own time";
        return std::optional<ui::FileDialogAnswer>(ui::FileDialogAnswer{first, 0});
    });
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, QStringLiteral("Çıktı şu dosyaya yazıldı:\r\n") + QDir::toNativeSeparators(first));
        return ui::vbOK;
    });
    reportPrintCommand(window);
    EXPECT_TRUE(QFile::exists(first));

    // The next job starts in the folder chosen last; a window without a caption proposes the
    // language's word for a printout.
    window.setWindowTitle(QString());
    ui::testing::answerFileDialog([&](const ui::FileDialogRequest& request) {
        EXPECT_EQ(QFileInfo(request.fileName).absolutePath(), chosenFolder);
        EXPECT_TRUE(QFileInfo(request.fileName).fileName().startsWith(QStringLiteral("Çıktı "))) << request.fileName.toStdString();
        EXPECT_EQ(request.initialFolder, chosenFolder);
        return std::optional<ui::FileDialogAnswer>();
    });
    reportPrintCommand(window);
    EXPECT_EQ(QDir(chosenFolder).entryList(QDir::Files), QStringList{QStringLiteral("rapor.pdf")})
        << "a cancelled choice prints nothing";
}

// A report whose stored font the program does not carry (a desktop font chosen on another
// workstation, stored with Qt's suffix) tells the user, once for each job of several pages,
// which font it was printed in; a font the program carries prints without a note.
TEST_F(ReportPdf, APrinterJobInAFontTheProgramLacksSaysWhichFontItUsed)
{
    const printing::RecordingSurface& printer = recordingPrinter();
    SampleReportWindow window;
    QFont stored(QStringLiteral("C059 [UKWN]"));
    stored.setPointSizeF(11);
    window.setFont(stored);
    for (int i = 1; i <= 130; ++i)
        window.fields.append({QStringLiteral("Satır %1").arg(i), QStringLiteral("ölçüm değeri")});
    QStringList told;
    for (int job = 1; job <= 2; ++job) {
        ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
            told << box.text;
            return ui::vbOK;
        });
        reportPrintCommand(window);
    }
    const QString note = QStringLiteral("\"C059\" yazı tipi programla gelen yazı tiplerinden biri olmadığından "
                                        "çıktı \"Liberation Sans\" ile basıldı.");
    EXPECT_EQ(told, QStringList({note, note})) << "one note for each job, however many pages";
    EXPECT_GE(printer.operations().last().page, 3);

    // Liberation Serif is one of the program's fonts: no note (a box would go unanswered).
    window.setFont(QFont(QStringLiteral("Liberation Serif"), 11));
    reportPrintCommand(window);
}

} // namespace
