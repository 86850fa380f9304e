// Reports longer than a page: the body goes on over further pages, each starting as the
// first one does, no character lost at a line or page break, the signature after the last
// line; and the preview page gets exactly what the printer gets.

#include "PrintTestSupport.h"
#include "core/ProgramVariables.h"
#include "platform/print/TextMeasure.h"
#include "platform/richtext/RichTextBox.h"
#include "print/Letterhead.h"
#include "print/ReportCommands.h"
#include "print/ReportFont.h"
#include "print/ReportPage.h"

#include <QLabel>

using namespace printtest;

namespace {

QList<QPair<QString, QString>> numberedFields(int count)
{
    QList<QPair<QString, QString>> fields;
    for (int i = 1; i <= count; ++i)
        fields.append({QStringLiteral("Bulgu %1").arg(i), QStringLiteral("değer %1 ğüşıöç").arg(i)});
    return fields;
}

QString composedText(const QList<QPair<QString, QString>>& fields)
{
    QString text;
    for (const auto& [caption, value] : fields)
        text += caption + QStringLiteral(" : ") + value;
    return text;
}

// The body's characters, in order: what was drawn below the name line.
QString bodyText(const printing::RecordingSurface& surface, double below)
{
    QString text;
    for (const Operation& operation : textOperations(surface))
        if (operation.at.y() > below)
            text += operation.text;
    return text;
}

int lastPage(const printing::RecordingSurface& surface)
{
    int page = 0;
    for (const Operation& operation : surface.operations())
        page = std::max(page, operation.page);
    return page;
}

using ReportPages = PrintTest;

// A report of three pages on template 7: every page carries the name and date line at Y 2100
// and starts its body at the first page's Y; no line reaches past the printable bottom; the
// characters run on in order from page to page; the signature stands after the last line.
TEST_F(ReportPages, ALongReportGoesOnOverFurtherPages)
{
    imzametni = QStringLiteral("Dr. Kemal Öztürk");
    SampleReportWindow window;
    window.lblisim->setText(QStringLiteral("Ayşe Yılmaz"));
    window.fields = numberedFields(130);
    window.setTemplate(7);
    printing::RecordingSurface& printer = recordingPrinter();

    reportPrintCommand(window);

    ASSERT_EQ(lastPage(printer), 3);
    const double line = printing::TextMeasure::lineHeight(arial(10));
    const double bodyTop = 2700 + 2 * line;
    for (int page = 1; page <= 3; ++page) {
        QList<Operation> onPage;
        for (const Operation& text : textOperations(printer))
            if (text.page == page)
                onPage << text;
        ASSERT_FALSE(onPage.isEmpty());
        EXPECT_EQ(onPage[0].text + onPage[1].text, QStringLiteral("İsim: ")) << "page " << page;
        EXPECT_EQ(onPage[0].at, QPointF(1200, 2100));
        const auto firstBody =
            std::find_if(onPage.begin(), onPage.end(), [](const Operation& op) { return op.at.y() > 2100; });
        ASSERT_NE(firstBody, onPage.end());
        EXPECT_NEAR(firstBody->at.y(), bodyTop, 0.01) << "page " << page;
        for (const Operation& text : onPage)
            EXPECT_LE(text.at.y() + line, printableBottom + 0.01) << text.text.toStdString();
    }
    QString body = bodyText(printer, 2100);
    body.remove(QStringLiteral("Dr. Kemal Öztürk"));
    EXPECT_EQ(body, composedText(window.fields));

    const Operation* signature = findText(printer, QStringLiteral("Dr. Kemal Öztürk"));
    ASSERT_NE(signature, nullptr);
    EXPECT_EQ(signature->page, 3);
    EXPECT_GT(signature->at.y(), textOperations(printer).at(textOperations(printer).size() - 17).at.y());
}

// A word longer than the line breaks inside itself: the character at the break is drawn
// before the line ends, so the whole word stands on the page.
TEST_F(ReportPages, NoCharacterIsLostWhereALongWordBreaks)
{
    QString word;
    for (int i = 0; i < 160; ++i)
        word += QChar(u'a' + i % 26);
    SampleReportWindow window;
    window.fields = {{QStringLiteral("Not"), word}, {QStringLiteral("Son"), QStringLiteral("bir iki")}};
    printing::RecordingSurface& printer = recordingPrinter();
    reportPrintCommand(window);

    QList<double> lines;
    for (const Operation& text : textOperations(printer))
        if (!lines.contains(text.at.y()))
            lines << text.at.y();
    EXPECT_GE(lines.size(), 4);
    // The word goes onto a line of its own (the blank before it ends the line) and on over
    // two more; every one of its characters is drawn.
    EXPECT_EQ(drawnText(printer), QStringLiteral("Not :") + word + QStringLiteral("Son : bir iki"));
}

// A signature that no longer fits under the last line goes to a new page, which starts as
// the others do, the signature at the body's Y.
TEST_F(ReportPages, ASignatureThatDoesNotFitStartsANewPage)
{
    imzametni = QStringLiteral("Dr. Kemal Öztürk\r\nKardiyoloji\r\nCorvane");
    SampleReportWindow window;
    window.setTemplate(9);
    printing::RecordingSurface probe;
    // As many lines as fill the first page to its last line.
    const double line = printing::TextMeasure::lineHeight(arial(10));
    const int fitting = static_cast<int>((printableBottom - (2700 + 2 * line)) / line);
    window.fields = numberedFields(fitting);
    printing::RecordingSurface& printer = recordingPrinter();
    reportPrintCommand(window);

    const Operation* signature = findText(printer, QStringLiteral("Dr. Kemal Öztürk"));
    ASSERT_NE(signature, nullptr);
    EXPECT_EQ(signature->page, 2);
    EXPECT_NEAR(signature->at.y(), 2700 + 2 * line, 0.01);
    const Operation* caption = findText(printer, QStringLiteral("İsim"));
    ASSERT_NE(caption, nullptr);
    int captions = 0;
    for (const Operation& text : textOperations(printer))
        captions += text.text == QStringLiteral("İsim") && text.at == QPointF(1200, 2100);
    EXPECT_EQ(captions, 2);
    EXPECT_EQ(imageOperations(printer).size(), 1) << "the letterhead stands on the first page only";
}

bool sameOperation(const Operation& a, const Operation& b)
{
    return a.kind == b.kind && a.page == b.page && a.at == b.at && a.to == b.to && a.size == b.size &&
           a.text == b.text && a.font == b.font && a.color == b.color && a.fillColor == b.fillColor &&
           a.source == b.source && a.imageSize == b.imageSize;
}

struct SameCase {
    const char* name;
    int templateNumber;
    int fields;
    int margin; // 0: the program's margin
};

void PrintTo(const SameCase& c, std::ostream* out)
{
    *out << c.name;
}

class PreviewAndPrintout : public PrintTest, public ::testing::WithParamInterface<SameCase> {};

// The preview draws exactly what the printer prints, although the preview page (12000 x
// 17000) is larger than the printer's printable area: the same operations, at the same
// places, in the same fonts, on the same pages.
TEST_P(PreviewAndPrintout, DrawTheSamePage)
{
    writeSimpleLetterhead();
    imzametni = QStringLiteral("Dr. Kemal Öztürk\r\nKardiyoloji");
    SampleReportWindow window;
    window.lblisim->setText(QStringLiteral("Ayşe Yılmaz*"));
    window.fields = numberedFields(GetParam().fields);
    window.setTemplate(GetParam().templateNumber);
    if (GetParam().margin)
        window.options.margin = GetParam().margin;
    printing::RecordingSurface& printer = recordingPrinter();
    reportPrintCommand(window);

    window.reportBox().SetText(QString());
    const auto preview = previewShapedRecording();
    drawReport(window, *preview);

    QList<Operation> printed = printer.operations();
    ASSERT_EQ(printed.takeLast().kind, Kind::EndDoc);
    ASSERT_EQ(printed.size(), preview->operations().size());
    for (qsizetype i = 0; i < printed.size(); ++i)
        ASSERT_TRUE(sameOperation(printed[i], preview->operations()[i]))
            << "operation " << i << " " << printed[i].text.toStdString() << " at " << printed[i].at.x() << ","
            << printed[i].at.y() << " / " << preview->operations()[i].text.toStdString() << " at "
            << preview->operations()[i].at.x() << "," << preview->operations()[i].at.y();
    EXPECT_GT(textOperations(printer).size(), 20);
}

const SameCase kSame[] = {
    {"OnePageAllElements", 9, 10, 0},
    {"TwoPagesNameLineSignature", 7, 90, 0},
    {"ThreePagesPlainText", 0, 150, 0},
    {"OwnMargin", 8, 20, 1150},
};

INSTANTIATE_TEST_SUITE_P(Reports, PreviewAndPrintout, ::testing::ValuesIn(kSame),
                         [](const auto& info) { return std::string(info.param.name); });

// A window's own margin holds for its page alone: the program's margin stays as it was.
TEST_F(ReportPages, AWindowsOwnMarginLeavesTheProgramsMarginAlone)
{
    SampleReportWindow window;
    window.options.margin = 1150;
    window.setTemplate(2);
    window.fields = {{QStringLiteral("Rapor"), QStringLiteral("normal")}};
    printing::RecordingSurface& printer = recordingPrinter();
    reportPrintCommand(window);
    EXPECT_EQ(findText(printer, QStringLiteral("İsim"))->at.x(), 1150);
    EXPECT_EQ(solmarj, 1200);

    SampleReportWindow other;
    other.setTemplate(2);
    other.fields = window.fields;
    printer.clearRecording();
    reportPrintCommand(other);
    EXPECT_EQ(findText(printer, QStringLiteral("İsim"))->at.x(), 1200);
}

// A page without template, as the patient card prints: the window draws its own heading
// (letterhead, today's date at X 7000, Y 2100, the photo at X 6500 under it) and its body
// follows right under the date, on the printer and on the preview page alike.
class CardLikeWindow : public SampleReportWindow {
public:
    CardLikeWindow() { options.blankLinesBeforeBody = false; }
    void heading(ReportPage& page) override
    {
        printing::Surface& surface = page.surface();
        drawLogoAndLetterhead(surface, page.margin());
        applyReportFont(surface, page.windowFont());
        surface.SetCurrentY(2100);
        surface.SetCurrentX(7000);
        surface.Print(QStringLiteral("17.12.2026"));
        QImage photo(80, 100, QImage::Format_RGB32);
        photo.fill(Qt::gray);
        surface.PaintPicture(printing::Picture(photo, 15), 6500, surface.CurrentY(), 1200, 1500);
        surface.SetCurrentX(page.margin());
    }
};

TEST_F(ReportPages, AWindowMayDrawItsOwnHeading)
{
    writeSimpleLetterhead();
    CardLikeWindow window;
    window.fields = {{QStringLiteral("İsim"), QStringLiteral("Ayşe Yılmaz")}};
    printing::RecordingSurface& printer = recordingPrinter();
    reportPrintCommand(window);

    const double line = printing::TextMeasure::lineHeight(arial(10));
    EXPECT_EQ(findText(printer, QStringLiteral("Corvane Kliniği"))->at, QPointF(1200, 1020));
    EXPECT_EQ(findText(printer, QStringLiteral("17.12.2026"))->at, QPointF(7000, 2100));
    const QList<Operation> images = imageOperations(printer);
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images[1].at, QPointF(6500, 2100 + line));
    EXPECT_EQ(images[1].size, QSizeF(1200, 1500));
    EXPECT_EQ(findText(printer, QStringLiteral("İsim : Ayşe Yılmaz"))->at, QPointF(1200, 2100 + line));

    window.reportBox().SetText(QString());
    const auto preview = previewShapedRecording();
    drawReport(window, *preview);
    QList<Operation> printed = printer.operations();
    printed.removeLast();
    ASSERT_EQ(printed.size(), preview->operations().size());
    for (qsizetype i = 0; i < printed.size(); ++i)
        EXPECT_TRUE(sameOperation(printed[i], preview->operations()[i])) << i;
}

// The window's empty lines before the body can be left out (the operation report has none).
TEST_F(ReportPages, AWindowMayStartItsBodyRightUnderTheHeading)
{
    SampleReportWindow window;
    window.options.blankLinesBeforeBody = false;
    window.setTemplate(1);
    window.fields = {{QStringLiteral("Ameliyat"), QStringLiteral("apendektomi")}};
    printing::RecordingSurface& printer = recordingPrinter();
    reportPrintCommand(window);
    EXPECT_EQ(findText(printer, QStringLiteral("Ameliyat"))->at, QPointF(1200, 2700));
}

// A window whose report holds one line taller than a whole page, after `before` lines of the
// usual kind.
class TallLineWindow : public SampleReportWindow {
public:
    int before = 0;
    void Yazılar() override
    {
        fields = numberedFields(before);
        SampleReportWindow::Yazılar();
        Yazı->SetSelFontSize(900);
        Yazı->SetSelText(QStringLiteral("W\n"));
    }
};

struct TallLineCase {
    const char* name;
    int before;
};

class TallLines : public PrintTest, public ::testing::WithParamInterface<TallLineCase> {};

// A line taller than the page stands where it falls at the top of a page's body: no page is
// begun for it in vain. At the top of the first page's body it stays on the first page; after
// other lines it begins a page of its own, and every page before it carries body lines.
TEST_P(TallLines, AreDrawnWithoutABlankPageBeforeThem)
{
    TallLineWindow window;
    window.before = GetParam().before;
    window.setTemplate(2);
    printing::RecordingSurface& printer = recordingPrinter();
    reportPrintCommand(window);
    const QList<Operation> texts = textOperations(printer);
    const auto found = std::find_if(texts.begin(), texts.end(),
                                    [](const Operation& text) { return text.font.size == 900; });
    ASSERT_NE(found, texts.end());
    if (GetParam().before == 0) {
        EXPECT_EQ(found->page, 1);
    }
    EXPECT_EQ(lastPage(printer), found->page) << "no page follows it";
    for (int page = 1; page <= found->page; ++page) {
        const bool bodyLine = std::any_of(texts.begin(), texts.end(), [page](const Operation& text) {
            return text.page == page && text.at.y() > 2500;
        });
        EXPECT_TRUE(bodyLine) << "page " << page << " holds no body line";
    }
    for (const Operation& text : texts) {
        if (text.page == found->page && text.font.size != 900 && text.at.y() > found->at.y())
            ADD_FAILURE() << "a body line follows the tall line on its page: " << text.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, TallLines,
                         ::testing::Values(TallLineCase{"AtTheTopOfTheBody", 0},
                                           TallLineCase{"AfterOtherLines", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
