// A report font stored by a workstation whose desktop had it prints alike on every workstation:
// on one that lacks the font and on one whose desktop has it, the PDF names the same font (the
// program's fallback, Liberation Sans) and holds every word at the same place, and each tells
// the user which font it printed in.

#include "PrintTestSupport.h"
#include "lang/dilmetni.h"
#include "platform/print/PrinterChoice.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/DialogRequests.h"
#include "platform/ui/MsgBox.h"
#include "platform/print/Printer.h"
#include "platform/print/ProgramFonts.h"
#include "print/ReportCommands.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>

using namespace printtest;

namespace {

const QString storedFamily = QStringLiteral("Corvane Test Serif");

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return "<" + program.toUtf8() + " failed>";
    return process.readAllStandardOutput();
}

// The names of the fonts a PDF file uses, as pdffonts lists them (a subset's tag left out).
QList<QByteArray> pdfFontNames(const QString& pdf)
{
    QList<QByteArray> names;
    const QList<QByteArray> lines = run(QStringLiteral("pdffonts"), {pdf}).split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        QByteArray name = lines[i].split(' ').front();
        if (name.size() > 7 && name[6] == '+')
            name = name.mid(7);
        if (!name.isEmpty())
            names << name;
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A desktop that has the stored family: the system's fonts and a copy of a serif font the
// font configuration names so, as another workstation's desktop has it.
QString desktopWithTheFont()
{
    const QDir folder(testsupport::programFolder());
    folder.mkpath(QStringLiteral("workstation-fonts"));
    const QString fontFile = folder.filePath(QStringLiteral("workstation-fonts/CorvaneTestSerif.ttf"));
    printing::programFontFiles(); // the program's font resources, to copy one
    QFile::remove(fontFile);
    QFile::copy(QStringLiteral(":/fonts/LiberationSerif-Regular.ttf"), fontFile);
    QFile configuration(folder.filePath(QStringLiteral("workstation-fonts.conf")));
    if (configuration.open(QIODevice::WriteOnly))
        configuration.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                            "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                            "  <dir>" + folder.filePath(QStringLiteral("workstation-fonts")).toUtf8() + "</dir>\n"
                            "  <cachedir>" + folder.filePath(QStringLiteral("font-cache")).toUtf8() + "</cachedir>\n"
                            "  <match target=\"scan\">\n"
                            "    <test name=\"file\"><string>" + fontFile.toUtf8() + "</string></test>\n"
                            "    <edit name=\"family\" mode=\"assign\" binding=\"same\"><string>" +
                            storedFamily.toUtf8() + "</string></edit>\n"
                            "  </match>\n</fontconfig>\n");
    return configuration.fileName();
}

// What a workstation prints: whether its desktop has the family, the fonts of its PDF and the
// words with their places.
QList<QByteArray> printAsAWorkstation(const QString& fontConfiguration)
{
    const QByteArray previous = qgetenv("FONTCONFIG_FILE");
    const bool hadPrevious = qEnvironmentVariableIsSet("FONTCONFIG_FILE");
    if (fontConfiguration.isEmpty())
        qunsetenv("FONTCONFIG_FILE");
    else
        qputenv("FONTCONFIG_FILE", fontConfiguration.toUtf8());
    testsupport::ChildProcess child(QStringLiteral("DISABLED_ReportFontWorkstation.Prints"),
                                    fontConfiguration.isEmpty() ? QStringLiteral("lacking") : QStringLiteral("having"));
    if (hadPrevious)
        qputenv("FONTCONFIG_FILE", previous);
    else
        qunsetenv("FONTCONFIG_FILE");
    EXPECT_TRUE(child.waitForEnd(120000));
    return child.lines();
}

QList<QByteArray> withPrefix(const QList<QByteArray>& lines, const QByteArray& prefix)
{
    QList<QByteArray> found;
    for (const QByteArray& line : lines)
        if (line.startsWith(prefix))
            found << line.mid(prefix.size());
    return found;
}

} // namespace

TEST(DISABLED_ReportFontWorkstation, Prints)
{
    const QString work = testsupport::childWork();
    if (work.isEmpty())
        GTEST_SKIP() << "run by the report font's workstations test";
    testsupport::tellParent("has " + QByteArray::number(QFontDatabase::hasFamily(storedFamily)));
    const QString file = QDir(testsupport::programFolder()).filePath(work + QStringLiteral(".pdf"));
    // A workstation without a printer: Print asks where the PDF goes, and the box that says
    // where it went also says which font the printout used.
    printing::testing::setMachineHasPrinter(false);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice({});
    ui::testing::answerFileDialog(file);
    int boxes = 0;
    ui::testing::answerMessageBox([&boxes](const ui::MessageBoxRequest& box) {
        ++boxes;
        for (const QString& line : box.text.split(QStringLiteral("\r\n")))
            testsupport::tellParent("told " + line.toUtf8());
        return ui::vbOK;
    });
    SampleReportWindow window;
    QFont stored(storedFamily);
    stored.setPointSizeF(11);
    window.setFont(stored);
    window.lblisim->setText(QStringLiteral("Şükrü Çağlar"));
    for (int i = 1; i <= 60; ++i)
        window.fields.append({QStringLiteral("Bulgu %1").arg(i),
                              QStringLiteral("Göğüs ağrısı, çarpıntı ve nefes darlığı yakınmaları sürüyor")});
    window.setTemplate(2);
    reportPrintCommand(window);
    testsupport::tellParent("boxes " + QByteArray::number(boxes));
    for (const QByteArray& name : pdfFontNames(file))
        testsupport::tellParent("font " + name);
    // Each word with its box, as pdftotext places it.
    for (const QByteArray& line : run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")})
                                      .split('\n'))
        if (line.trimmed().startsWith("<word") || line.trimmed().startsWith("<page"))
            testsupport::tellParent("word " + line.trimmed());
}

TEST(ReportFontWorkstations, AStoredFontOneWorkstationLacksPrintsAlikeOnBoth)
{
    const QList<QByteArray> lacking = printAsAWorkstation(QString());
    const QList<QByteArray> having = printAsAWorkstation(desktopWithTheFont());
    // The two workstations differ as the test means them to.
    ASSERT_EQ(withPrefix(lacking, "has "), QList<QByteArray>{"0"});
    ASSERT_EQ(withPrefix(having, "has "), QList<QByteArray>{"1"}) << having.join('\n').toStdString();

    // The printout names the font it used: the program's Liberation Sans, on both.
    const QList<QByteArray> fonts = withPrefix(lacking, "font ");
    ASSERT_FALSE(fonts.isEmpty()) << lacking.join('\n').toStdString();
    for (const QByteArray& font : fonts)
        EXPECT_TRUE(font == "LiberationSans" || font == "LiberationSans-Bold") << font.toStdString();
    EXPECT_EQ(withPrefix(having, "font "), fonts);
    // Each workstation tells the user once, in the box that says where the PDF went, that the
    // stored font was printed in Liberation Sans.
    const QByteArray note = dilmetni(QStringLiteral("msgbasilanyazitipi"))
                                .arg(storedFamily, QStringLiteral("Liberation Sans"))
                                .toUtf8();
    EXPECT_EQ(withPrefix(lacking, "boxes "), QList<QByteArray>{"1"});
    EXPECT_TRUE(withPrefix(lacking, "told ").contains(note)) << lacking.join('\n').toStdString();
    const QList<QByteArray> toldLacking = withPrefix(lacking, "told ");
    EXPECT_TRUE(std::any_of(toldLacking.cbegin(), toldLacking.cend(),
                            [](const QByteArray& line) { return line.endsWith("/lacking.pdf"); }))
        << "the same box says where the PDF went";
    EXPECT_EQ(withPrefix(having, "boxes "), QList<QByteArray>{"1"});
    EXPECT_TRUE(withPrefix(having, "told ").contains(note)) << having.join('\n').toStdString();
    const QList<QByteArray> words = withPrefix(lacking, "word ");
    ASSERT_GT(words.size(), 100);
    EXPECT_EQ(withPrefix(having, "word "), words);
}
