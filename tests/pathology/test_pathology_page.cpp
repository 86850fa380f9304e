// The pathology report's printed page: under every template the letterhead, the name line at
// Y 1200 and the header block at Y 1650 (300 on templates 0 and 5) from the page's margin,
// template 9 without the name line, the ruled header rows, the signature; a letterhead taller
// than its place moving the name line and the header block down below it; no text over
// another for a long name and a tall letterhead; the two bold empty lines above the body; the
// body's lines from their indent on paper and from the margin on the preview, ending 8000
// twips from the box's edge; and the page read back from PDF.

#include "../exam/ExamFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "pathology/frmpathology.h"
#include "platform/controls/Label.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/print/TextMeasure.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/ReportPage.h"
#include "recordkit/WindowReportFont.h"
#include "support/windows/Overprint.h"
#include "support/windows/RecordWindowCases.h"
#include "support/TestToday.h"
#include "pathology/PathologyPerson.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using Operation = printing::RecordingSurface::Operation;
using Kind = printing::RecordingSurface::Kind;

namespace {

using pathologytest::person;
using testclock::today;
const QDate reportDay(2024, 6, 10);
constexpr double margin = 700;

// A letterhead of one line under a logo of 480 twips: all of it above Y 1200.
void writeSmallLetterhead()
{
    QFile rtf(dataPath(u"Baslik.rtf"_s));
    ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
    rtf.write("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fcharset162 Arial;}}"
              "\\pard\\f0\\fs20 Corvane Klini\\'f0i\\par}");
    rtf.close();
    QImage logo(32, 32, QImage::Format_RGB32);
    logo.fill(QColor(20, 60, 160));
    logo.setDotsPerMeterX(3780);
    logo.setDotsPerMeterY(3780);
    ASSERT_TRUE(logo.save(dataPath(u"Baslik.ico"_s), "ICO"));
    QImage width(320, 40, QImage::Format_RGB32);
    width.fill(Qt::white);
    width.setDotsPerMeterX(3780);
    width.setDotsPerMeterY(3780);
    ASSERT_TRUE(width.save(dataPath(u"Baslik.bmp"_s), "BMP"));
}

class PathologyPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(today);
        examtest::useLanguage(u"tr"_s);
        examtest::loadMain(person, u"1975"_s, 9, u"Pathology"_s);
        imzametni = u"Dr. Ayşe Öztürk\r\nPatoloji Uzmanı"_s;
    }

    static frmpathology& openFilled(const QString& name = person)
    {
        frmpathology& window = recordtest::openFor<frmpathology>(name);
        window.txttarih->setDate(reportDay);
        window.txtGelTar->setDate(QDate(2024, 6, 1));
        window.txtKliniktanı->setText(u"Gastrit"_s);
        window.txtKlinikbulgu->setText(u"Ağrı"_s);
        window.comgönderendoktor->setEditText(u"Dr. Ali"_s);
        window.txtmakroskopi->setPlainText(u"3 adet doku"_s);
        return window;
    }

    // Prints the window's page on a printer that records it; the record is left unsaved.
    static const printing::RecordingSurface& printRecorded(frmpathology& window, int templateNumber)
    {
        window.lblsablonno->setText(QString::number(templateNumber));
        auto recording = std::make_unique<printing::RecordingSurface>();
        const printing::RecordingSurface& printer = *recording;
        printing::InstallPrinter(std::move(recording));
        ui::testing::answerMessageBox(ui::vbNo); // print without saving
        window.menuItem(u"mnuyazdır"_s)->trigger();
        return printer;
    }
};

// The texts drawn exactly as given, in order.
QList<Operation> textsOf(const printing::RecordingSurface& printer, const QString& text)
{
    QList<Operation> found;
    for (const Operation& operation : printer.operations())
        if (operation.kind == Kind::Text && operation.text == text)
            found << operation;
    return found;
}

qsizetype countOf(const printing::RecordingSurface& printer, Kind kind)
{
    qsizetype count = 0;
    for (const Operation& operation : printer.operations())
        count += operation.kind == kind ? 1 : 0;
    return count;
}

TEST_F(PathologyPage, EveryTemplatePlacesItsHeadingAndTheHeaderBlock)
{
    struct Case {
        int number;
        bool letterhead;
        bool nameLine;
        double header; // Y of the header block's first row
        bool signature;
    };
    const Case cases[] = {
        {0, false, false, 300, false}, {1, false, false, 1650, false}, {2, false, true, 1650, false},
        {3, true, true, 1650, false},  {4, true, false, 1650, false},  {5, false, false, 300, true},
        {6, false, false, 1650, true}, {7, false, true, 1650, true},   {8, true, false, 1650, true},
        {9, true, false, 1650, true},
    };
    writeSmallLetterhead();
    const QString name = dilmetni(u"isim"_s);
    const QString date = basic::shortDateText(reportDay);
    frmpathology& window = openFilled();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const printing::RecordingSurface& printer = printRecorded(window, c.number);

        EXPECT_EQ(countOf(printer, Kind::Image) > 0, c.letterhead);
        EXPECT_EQ(printer.texts().join(QString()).contains(u"Corvane Kliniği"_s), c.letterhead);
        // The label "İsim" stands in the name line (when there is one) and in the first row.
        const QList<Operation> labels = textsOf(printer, name);
        ASSERT_EQ(labels.size(), c.nameLine ? 2 : 1);
        if (c.nameLine) {
            EXPECT_EQ(labels[0].at, QPointF(margin, 1200));
            const QList<Operation> dates = textsOf(printer, date);
            ASSERT_FALSE(dates.isEmpty());
            EXPECT_EQ(dates[0].at, QPointF(7000, 1200)) << "the report date at X 7000";
        }
        EXPECT_EQ(labels.back().at, QPointF(margin, c.header));
        // The values of the rows at X 3500, each row one line below the one before.
        const QList<Operation> values = textsOf(printer, u": "_s + person);
        ASSERT_FALSE(values.isEmpty());
        EXPECT_EQ(values.back().at, QPointF(3500, c.header));
        const QList<Operation> doctor = textsOf(printer, u": Dr. Ali"_s);
        ASSERT_EQ(doctor.size(), 1);
        EXPECT_GT(doctor[0].at.y(), c.header);
        EXPECT_EQ(doctor[0].at.x(), 3500);
        EXPECT_EQ(printer.texts().join(QString()).contains(u"Patoloji Uzmanı"_s), c.signature);
    }
    ui::testing::answerMessageBox(ui::vbNo); // closing asks about the unsaved report
    ui::unload(&window);
}

TEST_F(PathologyPage, TheHeaderRowsAreRuledFromTheMarginToX8000)
{
    frmpathology& window = openFilled();
    const printing::RecordingSurface& printer = printRecorded(window, 0);
    QList<Operation> rules;
    for (const Operation& operation : printer.operations())
        if (operation.kind == Kind::Line)
            rules << operation;
    // Dotted under the rows of age, clinical diagnosis and date; solid and wider under the
    // referring doctor.
    ASSERT_EQ(rules.size(), 4);
    for (qsizetype i = 0; i < rules.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rules[i].at.x(), margin);
        EXPECT_EQ(rules[i].to.x(), 8000);
        EXPECT_EQ(rules[i].at.y(), rules[i].to.y());
        EXPECT_EQ(rules[i].drawStyle, i < 3 ? printing::DrawStyle::Dot : printing::DrawStyle::Solid);
    }
    EXPECT_GT(rules[3].widthTwips, rules[0].widthTwips);
    // Each rule runs along the top of the next row.
    const QList<Operation> date = textsOf(printer, dilmetni(u"Tarih"_s));
    ASSERT_EQ(date.size(), 1);
    EXPECT_EQ(rules[1].at.y(), date[0].at.y());
    EXPECT_GT(rules[2].at.y(), date[0].at.y());
    ui::testing::answerMessageBox(ui::vbNo);
    ui::unload(&window);
}

TEST_F(PathologyPage, NoTextStandsOverAnotherUnderAnyTemplate)
{
    windowtest::writeFiveLineLetterhead();
    const QString name = windowtest::fortyCharacterName();
    examtest::loadMain(name, u"1975"_s, 9, u"Pathology"_s);
    frmpathology& window = openFilled(name);
    for (int number = 0; number <= 9; ++number) {
        const printing::RecordingSurface& printer = printRecorded(window, number);
        EXPECT_FALSE(printer.texts().isEmpty());
        EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList()) << "template " << number;
    }
    ui::testing::answerMessageBox(ui::vbNo);
    ui::unload(&window);
}

TEST_F(PathologyPage, TheNameAndDateArePrintedTwiceOnlyWhereTheTemplateHasANameLine)
{
    struct Case {
        int number;
        qsizetype names;
    };
    const Case cases[] = {{3, 2}, {7, 2}, {8, 1}, {9, 1}};
    writeSmallLetterhead();
    frmpathology& window = openFilled(person + u"**"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        window.lblsablonno->setText(QString::number(c.number));
        const QString text = recordtest::printedText(window, u"patoloji-sayfa.pdf"_s);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(text.count(person), c.names) << text.toStdString();
        EXPECT_FALSE(text.contains(u"*"_s)) << "the stars of a namesake are not printed";
        EXPECT_EQ(text.count(basic::shortDateText(reportDay)), c.names);
        EXPECT_TRUE(text.contains(u"Makroskopik Bulgu : 3 adet doku"_s)) << text.toStdString();
        EXPECT_EQ(text.contains(u"Patoloji Uzmanı"_s), c.number >= 5);
    }
    ui::testing::answerMessageBox(ui::vbNo);
    ui::unload(&window);
}

// The texts drawn below Y `top`, in order.
QList<Operation> textsBelow(const printing::RecordingSurface& printer, double top)
{
    QList<Operation> found;
    for (const Operation& operation : printer.operations())
        if (operation.kind == Kind::Text && operation.at.y() > top)
            found << operation;
    return found;
}

TEST_F(PathologyPage, ATallLetterheadMovesTheNameLineAndTheHeaderBlockBelowIt)
{
    enum class Letterhead { Small, Tall };
    struct Case {
        int number;
        Letterhead letterhead;
    };
    const Case cases[] = {{3, Letterhead::Small}, {3, Letterhead::Tall}, {4, Letterhead::Small},
                          {4, Letterhead::Tall},  {8, Letterhead::Tall}, {9, Letterhead::Tall}};
    const QString name = dilmetni(u"isim"_s);
    frmpathology& window = openFilled();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const bool tall = c.letterhead == Letterhead::Tall;
        SCOPED_TRACE(tall ? "tall letterhead" : "small letterhead");
        if (tall)
            windowtest::writeFiveLineLetterhead();
        else
            writeSmallLetterhead();
        const printing::RecordingSurface& printer = printRecorded(window, c.number);
        // The letterhead is everything drawn before the first label "İsim".
        double letterheadBottom = 0;
        const QList<Operation> labels = textsOf(printer, name);
        ASSERT_FALSE(labels.isEmpty());
        for (const Operation& operation : printer.operations()) {
            if (operation.kind == Kind::Text && operation.text == name)
                break;
            if (operation.kind == Kind::Text)
                letterheadBottom = std::max(letterheadBottom, windowtest::textRect(operation).bottom());
            if (operation.kind == Kind::Image)
                letterheadBottom = std::max(letterheadBottom, operation.at.y() + operation.size.height());
        }
        EXPECT_EQ(letterheadBottom > 1200, tall);
        const bool nameLine = c.number == 3;
        ASSERT_EQ(labels.size(), nameLine ? 2 : 1);
        const double header = labels.back().at.y();
        if (nameLine) {
            const Operation& line = labels.front();
            const double lineHeight = printing::TextMeasure::lineHeight(line.font);
            if (tall) {
                // Right under the letterhead, not over it.
                EXPECT_GE(line.at.y(), letterheadBottom - 1);
                EXPECT_LT(line.at.y(), letterheadBottom + lineHeight);
                EXPECT_DOUBLE_EQ(header, line.at.y() + lineHeight) << "the header block under the name line";
            } else {
                EXPECT_EQ(line.at.y(), 1200);
                EXPECT_EQ(header, 1650);
            }
        } else if (tall) {
            EXPECT_GE(header, letterheadBottom - 1);
            EXPECT_LT(header, letterheadBottom + printing::TextMeasure::lineHeight(labels.back().font));
        } else {
            EXPECT_EQ(header, 1650);
        }
        EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList());
    }
    ui::testing::answerMessageBox(ui::vbNo);
    ui::unload(&window);
}

// The header block ends in the window font with bold on, and the two empty lines before the
// body are in it. The fonts printouts use (the program's own and DejaVu Sans) have bold lines
// exactly as tall as their regular ones, so the body's place shows the two lines of the window's
// size, whichever of the two they are in.
TEST_F(PathologyPage, TheTwoEmptyLinesBeforeTheBodyAreInTheBoldWindowFont)
{
    frmpathology& window = openFilled();
    printing::FontStyle font;
    font.name = u"Times New Roman"_s;
    font.size = 12;
    setWindowReportFont(window, font, 0);
    printing::FontStyle bold = font;
    bold.bold = true;
    const printing::RecordingSurface& printer = printRecorded(window, 0);
    const QList<Operation> doctor = textsOf(printer, u": Dr. Ali"_s);
    ASSERT_EQ(doctor.size(), 1);
    EXPECT_FALSE(doctor[0].font.bold);
    const QList<Operation> body = textsBelow(printer, doctor[0].at.y());
    ASSERT_FALSE(body.isEmpty());
    EXPECT_TRUE(body[0].text.startsWith(dilmetni(u"Makroskopik Bulgu"_s))) << body[0].text.toStdString();
    EXPECT_DOUBLE_EQ(body[0].at.y(), doctor[0].at.y() + printing::TextMeasure::lineHeight(font) +
                                         2 * printing::TextMeasure::lineHeight(bold));
    ui::testing::answerMessageBox(ui::vbNo);
    ui::unload(&window);
}

// The body's paragraphs stand at an indent of 200 twips and end by 8000 twips from the box's
// edge. On paper every line, the first included, starts at that indent; on the preview page
// at the page's margin, each line holding the same words as on paper.
TEST_F(PathologyPage, BodyLinesStartAtTheirIndentOnPaperAndAtTheMarginOnThePreview)
{
    frmpathology& window = openFilled();
    QStringList words;
    for (int i = 1; i <= 60; ++i)
        words << u"parça%1"_s.arg(i);
    window.txtmakroskopi->setPlainText(words.join(u' '));
    const printing::RecordingSurface& printer = printRecorded(window, 0);
    const QList<Operation> doctor = textsOf(printer, u": Dr. Ali"_s);
    ASSERT_EQ(doctor.size(), 1);
    const QList<Operation> onPaper = textsBelow(printer, doctor[0].at.y());

    printing::RecordingSurface preview;
    window.Yazı->SetText(QString());
    drawReport(window, preview);
    const QList<Operation> onPreview = textsBelow(preview, doctor[0].at.y());

    // The caption's line, then the lines of the long finding.
    const auto lines = [](const QList<Operation>& texts) {
        QMap<double, QList<Operation>> byLine;
        for (const Operation& text : texts)
            byLine[text.at.y()] << text;
        return byLine.values();
    };
    const QList<QList<Operation>> paperLines = lines(onPaper);
    const QList<QList<Operation>> previewLines = lines(onPreview);
    ASSERT_GE(paperLines.size(), 3) << "the finding wraps";
    ASSERT_EQ(paperLines.size(), previewLines.size());
    for (qsizetype i = 0; i < paperLines.size(); ++i) {
        SCOPED_TRACE(i);
        const QList<Operation>& paper = paperLines[i];
        const QList<Operation>& shown = previewLines[i];
        EXPECT_EQ(paper.front().at.x(), 200);
        EXPECT_EQ(shown.front().at.x(), margin);
        const Operation& last = paper.back();
        EXPECT_LE(last.at.x() + printing::TextMeasure::width(last.font, last.text.trimmed()), 8000);
        QString paperText;
        QString shownText;
        for (const Operation& text : paper)
            paperText += text.text;
        for (const Operation& text : shown)
            shownText += text.text;
        EXPECT_EQ(shownText, paperText);
    }
    ui::testing::answerMessageBox(ui::vbNo);
    ui::unload(&window);
}

} // namespace
