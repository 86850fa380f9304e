// The angiography report: its 27 items in their lines; the printout (a heading with the
// name, the text, both coronary drawings side by side below it, no template) and the preview
// page (the stored drawings above the text), on surfaces that record what they draw.

#include "CardiologyFixture.h"
#include "cardiology/CoronaryDiagrams.h"
#include "cardiology/frmangio.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "print/ReportPage.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace cardiologytest;
using examtest::typeInto;
using printing::RecordingSurface;

namespace {

const QString angioPerson = QStringLiteral("Selim Taş");

class AngioReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(QDate(2024, 6, 15));
        examtest::loadMain(angioPerson, QStringLiteral("1960"));
    }

    static const RecordingSurface& recordingPrinter()
    {
        auto recording = std::make_unique<RecordingSurface>();
        const RecordingSurface& printer = *recording;
        printing::InstallPrinter(std::move(recording));
        return printer;
    }

    static std::vector<RecordingSurface::Operation> images(const RecordingSurface& printer)
    {
        std::vector<RecordingSurface::Operation> found;
        for (const RecordingSurface::Operation& op : printer.operations())
            if (op.kind == RecordingSurface::Kind::Image)
                found.push_back(op);
        return found;
    }

    // A drawing file of its own size, as the drawing editor would leave one.
    static QString drawingFile(const char* name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = QDir(testsupport::programFolder()).filePath(QString::fromUtf8(name));
        EXPECT_TRUE(image.save(path));
        return path;
    }
};

TEST_F(AngioReport, ItemsStandInTheirLinesWithAnEmptyLineAfterEachGroup)
{
    frmangio& angio = openAngio(angioPerson);
    typeInto(angio.txtboy, QStringLiteral("170"));
    typeInto(angio.txtkilo, QStringLiteral("80"));
    typeInto(angio.txtvicutyüzeyi, QStringLiteral("1,9"));
    angio.ComHastane->setEditText(QStringLiteral("City Hospital"));
    typeInto(angio.txtendikasyon, QStringLiteral("stable angina"));
    // A comment box takes several lines, and its line breaks stay in the report.
    typeInto(angio.txtkarar, QStringLiteral("stent\nfollow-up in 3 months"));
    angio.Yazı->SetText(QString());
    angio.Yazılar();
    const QStringList lines = angio.Yazı->Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    // 27 items: three lines of several, four, nine and four lines of one (the last of two
    // lines), an empty line after each group but the last, and the line end of the last item.
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], QStringLiteral("Yaşı : 64\tBoy : 170\tKilo : 80\tVicut Yüzeyi : 1,9"));
    EXPECT_EQ(lines[1], QStringLiteral("Kayıt no : \tLaboratuvar no : \tGönderen Dr. : "));
    EXPECT_EQ(lines[2], QStringLiteral("Asistan1 : \tAsistan2 : \tHastane : City Hospital"));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("Endikasyon : stable angina"));
    EXPECT_EQ(lines[8], QString()) << "an empty line after the drugs";
    EXPECT_EQ(lines[9], QStringLiteral("Sol Ventrikül1 : "));
    EXPECT_EQ(lines[18], QString()) << "an empty line after the cardiac output";
    EXPECT_EQ(lines[22], QStringLiteral("Karar : stent"));
    EXPECT_EQ(lines[23], QStringLiteral("follow-up in 3 months"));
    EXPECT_EQ(lines[24], QString());
}

TEST_F(AngioReport, PrintsHeadingAndTextThenBothBlankDiagramsSideBySideBelowWithoutTemplate)
{
    examtest::useLanguage(QStringLiteral("en"));
    const RecordingSurface& printer = recordingPrinter();
    frmangio& angio = openAngio(angioPerson);
    // A template with a name line and a signature: the printout draws neither.
    angio.lblsablonno->setText(QStringLiteral("7"));
    imzametni = QStringLiteral("Dr. Signer");
    typeInto(angio.txtendikasyon, QStringLiteral("stable angina"));
    ui::testing::answerMessageBox(ui::vbNo); // not saved: printed as typed
    angio.menuItem(QStringLiteral("mnuyazdir"))->trigger();

    const QString text = printer.texts().join(QString());
    const qsizetype name = text.indexOf(angioPerson);
    ASSERT_GE(name, 0) << text.toStdString();
    EXPECT_LT(name, text.indexOf(QStringLiteral("Age : "))) << "the name heads the report";
    EXPECT_TRUE(text.contains(QStringLiteral("stable angina")));
    EXPECT_FALSE(text.contains(QStringLiteral("Dr. Signer")));
    EXPECT_FALSE(text.contains(dilmetni(QStringLiteral("isim"))));
    const auto& operations = printer.operations();
    // The name, drawn a character at a time or within a run of the name's format.
    const auto nameChar = std::find_if(operations.begin(), operations.end(), [](const auto& op) {
        return op.kind == RecordingSurface::Kind::Text &&
               (op.text == QStringLiteral("S") || op.text.contains(angioPerson));
    });
    ASSERT_NE(nameChar, operations.end());
    EXPECT_TRUE(nameChar->font.bold && nameChar->font.underline);
    EXPECT_DOUBLE_EQ(nameChar->font.size, angio.reportFont().size + 4);

    const auto drawn = images(printer);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].imageSize, coronaryArteriesDiagram().size());
    // The second diagram in the language of the setting "Language".
    EXPECT_EQ(drawn[1].imageSize, ventricleViewsDiagram(false).size());
    EXPECT_DOUBLE_EQ(drawn[0].at.x(), 0);
    EXPECT_DOUBLE_EQ(drawn[1].at.y(), drawn[0].at.y());
    EXPECT_NEAR(drawn[1].at.x(), drawn[0].at.x() + drawn[0].size.width(), 1.0) << "touching the first";
    // The drawings follow the whole text, on its last page.
    for (const auto& op : operations) {
        if (op.kind == RecordingSurface::Kind::Text && op.page == drawn[0].page) {
            EXPECT_LT(op.at.y(), drawn[0].at.y()) << op.text.toStdString();
        }
    }
}

TEST_F(AngioReport, PreviewPageShowsOnlyTheStoredDrawingsAboveTheText)
{
    const QString second = drawingFile("second.png", QSize(120, 90));
    const qint64 stored = addRecord(QStringLiteral("Angio"), angioPerson, QDate(2024, 5, 2),
                                    {{"Picture8", dao::Value(second)},
                                     {"Indication", dao::Value(QStringLiteral("control"))}});
    frmangio& angio = openAngio(angioPerson);
    ASSERT_TRUE(angio.selectVisit(stored));
    RecordingSurface page;
    angio.Yazı->SetText(QString());
    drawReport(angio, page); // what the preview draws on its page

    const auto drawn = images(page);
    // No stored first drawing: no blank diagram, and the second stands at the margin.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].imageSize, QSize(120, 90));
    EXPECT_DOUBLE_EQ(drawn[0].at.x(), solmarj);
    for (const auto& op : page.operations()) {
        if (op.kind == RecordingSurface::Kind::Text && op.text == QStringLiteral("c")) {
            EXPECT_GE(op.at.y(), drawn[0].at.y() + drawn[0].size.height());
        }
    }
}

TEST_F(AngioReport, PrintsTheStoredDrawingsOfTheRecord)
{
    examtest::useLanguage(QStringLiteral("tr"));
    const QString first = drawingFile("first.png", QSize(120, 90));
    const qint64 stored = addRecord(QStringLiteral("Angio"), angioPerson, QDate(2024, 5, 2),
                                    {{"Picture7", dao::Value(first)},
                                     {"Picture8", dao::Value(QStringLiteral("/no/such/drawing.png"))},
                                     {"Indication", dao::Value(QStringLiteral("control"))}});
    const RecordingSurface& printer = recordingPrinter();
    frmangio& angio = openAngio(angioPerson);
    ASSERT_TRUE(angio.selectVisit(stored));
    EXPECT_EQ(angio.txtp8->text(), QStringLiteral("/no/such/drawing.png")) << "the path stays in the record";
    angio.menuItem(QStringLiteral("mnuyazdir"))->trigger();

    const auto drawn = images(printer);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].imageSize, QSize(120, 90));
    // A drawing whose file cannot be read shows (and prints) the blank Turkish diagram.
    EXPECT_EQ(drawn[1].imageSize, ventricleViewsDiagram(true).size());
}

} // namespace

// The diagrams are drawn once and handed out as copies: a window that paints on its copy leaves
// the next one as drawn, and each language keeps its own ventricle views.
TEST(CoronaryDiagrams, EachCopyIsTheDiagramAsDrawnWhateverAnEarlierOneWasMadeInto)
{
    struct Case {
        const char* name;
        QImage (*diagram)();
    };
    const Case cases[] = {
        {"coronary arteries", [] { return coronaryArteriesDiagram(); }},
        {"ventricle views, Turkish", [] { return ventricleViewsDiagram(true); }},
        {"ventricle views, English", [] { return ventricleViewsDiagram(false); }},
    };
    for (const Case& diagram : cases) {
        SCOPED_TRACE(diagram.name);
        const QImage first = diagram.diagram();
        ASSERT_FALSE(first.isNull());
        QImage painted = diagram.diagram();
        painted.fill(Qt::black);
        EXPECT_EQ(diagram.diagram(), first);
        EXPECT_NE(painted, first);
    }
    EXPECT_NE(ventricleViewsDiagram(true), ventricleViewsDiagram(false));
}
