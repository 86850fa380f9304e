/*
 * Tests a panel of reference values for a child's age. Each of the four drawing functions clears
 * the surface, draws frame and headings, and fills a left and a right group with the values at the
 * start and the end of the age bracket. The fixture reads the last drawing back by position, since
 * its place is what ties a value to a row and column. Font and colour stay on the surface between
 * drawings, so what one leaves behind changes the next and the order of calls matters.
 * ReferencePanelDrawing adds a memory of earlier drawings, which must not alter the result.
 */
#include "growth/ReferencePanel.h"

#include "platform/print/ImageSurface.h"
#include "platform/print/RecordingSurface.h"
#include "platform/settings/Registry.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

using namespace growth;
using printing::RecordingSurface;
using Draw = void (*)(printing::Surface&, int);

namespace {

// A text drawn on the panel, at its place in millimetres (rounded to tenths).
struct PanelText {
    QString text;
    double x = 0;
    double y = 0;
    printing::FontStyle font;
    QColor color;
};

class ReferencePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stored again for each test, because some tests switch the setting to English.
        setLanguage(QStringLiteral("tr"));
        setUpReferencePanel(box);
    }

    static void setLanguage(const QString& language)
    {
        registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("Language"),
                              language);
    }

    // The texts of the last drawing, from its clearing on.
    std::vector<PanelText> texts() const
    {
        std::vector<PanelText> result;
        for (const RecordingSurface::Operation& operation : box.operations()) {
            // The recording keeps earlier drawings too. Each drawing starts with a clear, so
            // dropping what came before leaves the texts now visible.
            if (operation.kind == RecordingSurface::Kind::Clear)
                result.clear();
            if (operation.kind != RecordingSurface::Kind::Text)
                continue;
            const QPointF at = box.fromTwips(operation.at);
            // Rounding removes the small error of the twips conversion, which lets the tests
            // compare x and y with == against whole millimetres.
            result.push_back({operation.text, std::round(at.x() * 10) / 10, std::round(at.y() * 10) / 10,
                              operation.font, operation.color});
        }
        return result;
    }

    // The text printed with its top left at (x, y), or "<none>".
    QString textAt(double x, double y) const
    {
        QString found = QStringLiteral("<none>");
        for (const PanelText& text : texts()) {
            // The search goes on after a match, so when two texts share a place the later one
            // wins.
            if (std::abs(text.x - x) < 0.05 && std::abs(text.y - y) < 0.05)
                found = text.text;
        }
        return found;
    }

    // One row of a group: its three values joined by blanks.
    QString row(double y, bool right) const
    {
        const double xs[2][3] = {{23, 36, 49}, {64, 77, 90}};
        QStringList values;
        for (double x : xs[right ? 1 : 0])
            values << textAt(x, y);
        return values.join(QLatin1Char(' '));
    }

    RecordingSurface box;
};

} // namespace

TEST_F(ReferencePanelTest, FrameAndHeadingsStandAtTheirPlaces)
{
    KızNormaller(box, 5);
    int lines = 0;
    bool thickDivider = false;
    for (const RecordingSurface::Operation& operation : box.operations()) {
        if (operation.kind != RecordingSurface::Kind::Line)
            continue;
        ++lines;
        const QPointF from = box.fromTwips(operation.at);
        const QPointF to = box.fromTwips(operation.to);
        // Picks out the vertical line at x = 60 between the two groups. At 15 twips to a screen
        // pixel, more than 30 means thicker than two pixels.
        if (std::abs(from.x() - 60) < 0.01 && std::abs(from.y() - 3) < 0.01 && std::abs(to.y() - 25) < 0.01)
            thickDivider = operation.widthTwips > 30;
    }
    EXPECT_EQ(lines, 11);
    EXPECT_TRUE(thickDivider);
    EXPECT_EQ(textAt(0, 11), QStringLiteral("Kilo"));
    EXPECT_EQ(textAt(0, 16), QStringLiteral("Boy"));
    EXPECT_EQ(textAt(0, 21), QStringLiteral("Baş Çevresi"));
    EXPECT_EQ(textAt(25, 7), QStringLiteral("%3"));
    EXPECT_EQ(textAt(76, 7), QStringLiteral("%50"));
    EXPECT_EQ(textAt(89, 7), QStringLiteral("%97"));
    for (const PanelText& text : texts()) {
        // Column heads stand at y = 7 and row labels at x = 0.
        if (text.y == 7 || text.x == 0) {
            EXPECT_TRUE(text.font.bold && text.font.italic && !text.font.underline) << text.text.toStdString();
        }
    }
    // The surface is handed back with bold on, italic and underline off and a pen width of 1,
    // which is the state the next drawing starts from.
    EXPECT_TRUE(box.FontBold());
    EXPECT_FALSE(box.FontItalic());
    EXPECT_FALSE(box.FontUnderline());
    EXPECT_EQ(box.DrawWidth(), 1);
}

TEST_F(ReferencePanelTest, BracketsShowTheirCaptionsAndValues)
{
    struct Case {
        void (*draw)(printing::Surface&, int);
        int age;
        double leftCaptionX;
        const char* leftCaption;
        const char* rightCaption;
        const char* leftWeight;
        const char* rightHead;
    };
    // The age picks the bracket it falls in. Brackets are single months below 24, quarter years
    // from there and half years at 72: 43 months lies between 42 and 45, so the captions read 3
    // years 6 months and 3 years 9 months. Captions are compared character for character, blanks
    // included. Right-hand head cells hold dashes from the 24-month bracket on, and "<skip>"
    // leaves the weights of a case unchecked.
    const Case cases[] = {
        {KızNormaller, 0, 30, "Doğum", "1 Ay", "2350 3300 4300", "34.5 36.8 38.7"},
        {KızNormaller, 2, 35, "2  Ay", "3 Ay", "3500 4900 6300", "36.7 39.4 41.6"},
        {KızNormaller, 23, 35, "23  Ay", "24 Ay", "9150 12000 14900", "43.7 46.7 48.9"},
        {KızNormaller, 24, 35, "2 Yaş", "2 Yaş 3 Ay", "9300 12200 15100", "---- ---- ----"},
        {KızNormaller18, 25, 35, "2 Yaş", "2 Yaş 3 Ay", "9300 12200 15100", "---- ---- ----"},
        {KızNormaller18, 43, 35, "3 Yaş  6 Ay", "3 Yaş 9 Ay", "11150 15000 19000", "---- ---- ----"},
        {ErkekNormaller, 0, 30, "Doğum", "1 Ay", "2500 3500 4700", "<none> <none> <none>"},
        {ErkekNormaller, 24, 35, "2 Yaş", "2 Yaş 3 Ay", "9500 12650 15900", "---- ---- ----"},
        {ErkekNormaller18, 26, 35, "2 Yaş", "2 Yaş 3 Ay", "9500 12650 15900", "---- ---- ----"},
        {ErkekNormaller18, 40, 35, "3 Yaş3 Ay", "3 Yaş  6 Ay", "<skip>", "---- ---- ----"},
        {ErkekNormaller18, 45, 35, "3 Yaş 9 Ay", "4 Yaş", "12000 16200 20300", "---- ---- ----"},
        {ErkekNormaller18, 72, 35, "6 Yaş", "6 Yaş 6 Ay", "<skip>", "---- ---- ----"},
    };
    for (const Case& c : cases) {
        c.draw(box, c.age);
        SCOPED_TRACE(c.age);
        EXPECT_EQ(textAt(c.leftCaptionX, 2), QString::fromUtf8(c.leftCaption));
        EXPECT_EQ(textAt(75, 2), QString::fromUtf8(c.rightCaption));
        if (QString::fromUtf8(c.leftWeight) != QStringLiteral("<skip>")) {
            EXPECT_EQ(row(11, false), QString::fromUtf8(c.leftWeight));
        }
        if (c.draw != ErkekNormaller) {
            EXPECT_EQ(row(21, true), QString::fromUtf8(c.rightHead));
        }
        for (const PanelText& text : texts()) {
            if (text.y == 2) {
                EXPECT_TRUE(text.font.underline && text.font.bold) << text.text.toStdString();
            }
            // x > 20 leaves out the row label, which is italic. The captions are underlined, and
            // that must be off again by the time the values are printed.
            if (text.y == 11 && text.x > 20) {
                EXPECT_FALSE(text.font.underline || text.font.italic) << text.text.toStdString();
            }
        }
    }
    ErkekNormaller(box, 0);
    // Lengths and head circumferences keep one decimal even when it is 0, as in 48.0, while
    // weights are whole grams.
    EXPECT_EQ(row(21, false), QStringLiteral("32.5 35.4 37.5"));
    EXPECT_EQ(row(16, false), QStringLiteral("48.0 52.6 56.8"));
}

TEST_F(ReferencePanelTest, LastBracketHasNoRightGroupAndLaterAgesNoBracket)
{
    // 216 months are 18 years, the end of the table, so there is a start to show but no end; at
    // 217 no bracket fits.
    ErkekNormaller18(box, 216);
    EXPECT_EQ(textAt(35, 2), QStringLiteral("18 Yaş"));
    EXPECT_EQ(textAt(75, 2), QStringLiteral("<none>"));
    EXPECT_EQ(row(11, false), QStringLiteral("50700 67000 83300"));
    EXPECT_EQ(row(16, false), QStringLiteral("162.0 173.5 184.5"));
    EXPECT_EQ(row(11, true), QStringLiteral("<none> <none> <none>"));

    // Frame and headings alone: the row labels and the six column heads.
    const std::pair<Draw, int> emptyDrawings[] = {
        {ErkekNormaller18, 217}, {KızNormaller, -1}, {KızNormaller, 25}, {KızNormaller18, 300}};
    for (auto [draw, age] : emptyDrawings) {
        draw(box, age);
        // Three row labels and six column heads make nine texts. The girls' infant table ends at
        // 24 months, so 25 already adds nothing to them.
        EXPECT_EQ(texts().size(), 9U) << age;
    }
}

TEST_F(ReferencePanelTest, EnglishTextsAreTakenAtDrawingTime)
{
    KızNormaller18(box, 30);
    EXPECT_EQ(textAt(35, 2), QStringLiteral("2 Yaş 6 Ay"));
    setLanguage(QStringLiteral("eng"));
    KızNormaller18(box, 30);
    EXPECT_EQ(textAt(0, 11), QStringLiteral("Weight"));
    EXPECT_EQ(textAt(0, 16), QStringLiteral("Height"));
    EXPECT_EQ(textAt(0, 21), QStringLiteral("Head Measurement"));
    EXPECT_EQ(textAt(35, 2), QStringLiteral("2 Year 6 Mounth"));
    EXPECT_EQ(textAt(75, 2), QStringLiteral("2 Year 9 Mounth"));
}

// Each row label ends before the table's left frame (and so before the first value of its row),
// in both languages and after a titled bracket left the box small and black; a label that fits
// keeps the box's size.
TEST_F(ReferencePanelTest, RowLabelsEndBeforeTheFirstValue)
{
    // Pairs each row label of the last drawing with its right end in millimetres, which equals its
    // width because labels start at x = 0. A separate surface measures with the recorded font, so
    // the box's own font is not touched.
    const auto labelEnds = [this] {
        std::vector<std::pair<QString, double>> ends;
        for (const PanelText& text : texts()) {
            if (text.x != 0 || text.y < 10)
                continue;
            printing::RecordingSurface measure;
            measure.SetScaleMode(printing::ScaleMode::Millimeters);
            measure.SetFont(text.font);
            ends.emplace_back(text.text, measure.TextWidth(text.text));
        }
        return ends;
    };
    struct Case {
        const char* language;
        Draw draw;
        int age;
    };
    // The order counts: the box carries its font from case to case, and the check after the loop
    // reads the last drawing, which has to be an English one.
    const Case cases[] = {{"tr", KızNormaller, 5}, {"eng", KızNormaller, 5}, {"eng", ErkekNormaller18, 100},
                          {"eng", KızNormaller18, 36}, {"eng", KızNormaller18, 50}};
    for (const Case& c : cases) {
        setLanguage(QString::fromLatin1(c.language));
        // Read before drawing, since a label made smaller must not leave the box at its reduced
        // size.
        const double boxPoints = box.FontSize();
        c.draw(box, c.age);
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.age));
        const auto ends = labelEnds();
        ASSERT_EQ(ends.size(), 3U);
        for (const auto& [label, end] : ends) {
            EXPECT_LT(end, 20) << label.toStdString() << " runs across the table's left frame";
        }
        for (const PanelText& text : texts()) {
            if (text.x == 0 && text.text != QStringLiteral("Head Measurement")) {
                EXPECT_EQ(text.font.size, boxPoints) << text.text.toStdString();
            }
        }
        EXPECT_EQ(box.FontSize(), boxPoints);
    }
    // The English head circumference is the label made smaller, to no less than 6 points.
    const std::vector<PanelText> drawn = texts();
    // Both iterators must come from one vector, and texts() builds a new one on each call, hence
    // the variable.
    const auto head = std::find_if(drawn.begin(), drawn.end(),
                                   [](const PanelText& text) { return text.text == QStringLiteral("Head Measurement"); });
    ASSERT_NE(head, drawn.end());
    EXPECT_LT(head->font.size, 8);
    EXPECT_GE(head->font.size, 6);
    EXPECT_TRUE(head->font.bold && head->font.italic);
}

TEST_F(ReferencePanelTest, TitledBracketsLeaveThePanelBlack)
{
    // The colour in use after setup; it holds until a titled bracket turns the box black.
    const QColor highlight = box.ForeQColor();
    ErkekNormaller18(box, 37);
    for (const PanelText& text : texts()) {
        EXPECT_EQ(text.color, highlight) << text.text.toStdString();
    }
    EXPECT_EQ(textAt(2, 2), QStringLiteral("<none>"));

    KızNormaller18(box, 36);
    // The nine frame and heading texts come first, so index 9 is the title.
    const PanelText title = texts().at(9);
    EXPECT_EQ(title.text, QStringLiteral("3-3 3/12 Yaş"));
    EXPECT_EQ(title.x, 2);
    EXPECT_EQ(title.color, QColor(255, 0, 255));
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.size, 12);
    EXPECT_EQ(textAt(35, 2), QStringLiteral("3 Yaş"));
    EXPECT_EQ(textAt(75, 2), QStringLiteral("3 Yaş3 Ay"));
    const std::vector<PanelText> drawn = texts();
    // Starts after the title, because the nine texts before it are printed before the title
    // changes colour and font.
    for (std::size_t index = 10; index < drawn.size(); ++index) {
        const PanelText& text = drawn.at(index);
        EXPECT_EQ(text.color, QColor(0, 0, 0)) << text.text.toStdString();
        EXPECT_FALSE(text.font.bold) << text.text.toStdString();
        EXPECT_EQ(text.font.size, 8);
    }

    KızNormaller18(box, 40);
    EXPECT_EQ(textAt(2, 2), QStringLiteral("3 3/12-3 6/12 Yaş"));
    EXPECT_EQ(textAt(75, 2), QStringLiteral("3 Yaş 6 Ay"));

    // Every later drawing, of any table, is black, bold again and at 8 points.
    const std::pair<Draw, int> laterDrawings[] = {{KızNormaller18, 50}, {ErkekNormaller, 3}};
    // The black stays on the box even for the boys' table, while bold is on again for these
    // drawings.
    for (auto [draw, age] : laterDrawings) {
        draw(box, age);
        for (const PanelText& text : texts()) {
            EXPECT_EQ(text.color, QColor(0, 0, 0)) << text.text.toStdString();
            EXPECT_TRUE(text.font.bold) << text.text.toStdString();
            EXPECT_EQ(text.font.size, 8);
        }
    }
}

TEST_F(ReferencePanelTest, TheWindowsChoiceFollowsSexAndAge)
{
    // 24 and 25 months lie on either side of the infant tables' end, yet both show the values at 2
    // years. 215 falls in the half-year bracket from 210 to 216.
    drawReferencePanelFor(box, Sex::Boy, 24);
    EXPECT_EQ(row(11, false), QStringLiteral("9500 12650 15900"));
    drawReferencePanelFor(box, Sex::Girl, 25);
    EXPECT_EQ(row(11, false), QStringLiteral("9300 12200 15100"));
    drawReferencePanelFor(box, Sex::Girl, 215);
    EXPECT_EQ(textAt(35, 2), QStringLiteral("17 Yaş 6 Ay"));
    EXPECT_EQ(textAt(75, 2), QStringLiteral("18 Yaş"));
}

// The growth record window's panel drawn again for each picked visit: a drawing the box shows
// already is not made again, and a drawing put back from before leaves the same pixels and the
// same state as drawing it anew, through the titled brackets that change the state they leave.
TEST_F(ReferencePanelTest, ThePanelIsNotDrawnAgainOverTheSameDrawing)
{
    ReferencePanelDrawing panel;
    // The first drawing leaves the box's font bold, so the second starts from another state.
    panel.draw(box, Sex::Girl, 5);
    panel.draw(box, Sex::Girl, 5);
    // Counted after the second call, which starts from a different font state than the first.
    // Drawing adds operations, clears included, so an unchanged size means that nothing was drawn.
    const qsizetype drawn = box.operations().size();
    ASSERT_GT(drawn, 0);
    panel.draw(box, Sex::Girl, 5);
    EXPECT_EQ(box.operations().size(), drawn) << "the same bracket again";
    // 73, 75 and 77 all lie in the half-year bracket from 72 to 78.
    panel.draw(box, Sex::Girl, 75);
    panel.draw(box, Sex::Girl, 77);
    const qsizetype child = box.operations().size();
    EXPECT_GT(child, drawn) << "another bracket";
    panel.draw(box, Sex::Girl, 73);
    EXPECT_EQ(box.operations().size(), child) << "another age of the same bracket";
    panel.draw(box, Sex::Boy, 73);
    EXPECT_GT(box.operations().size(), child) << "the other sex";
}

TEST_F(ReferencePanelTest, ADrawingPutBackIsTheDrawingMadeAnew)
{
    printing::ImageSurface kept(QSizeF(3660, 2190));
    printing::ImageSurface anew(QSizeF(3660, 2190));
    setUpReferencePanel(kept);
    setUpReferencePanel(anew);
    ReferencePanelDrawing panel;
    // The order is the point. 5 and 30 are drawn before a titled bracket has run and again after
    // 37 has left the box black, so a picture kept by sex and bracket alone could come back in the
    // wrong colour. 37 twice in a row starts once from the state before the title and once from
    // the state it leaves, and -3 fits no bracket.
    const std::pair<Sex, int> ages[] = {{Sex::Girl, 5},  {Sex::Girl, 30}, {Sex::Girl, 5},  {Sex::Girl, 37},
                                        {Sex::Girl, 37}, {Sex::Girl, 5},  {Sex::Girl, 40}, {Sex::Girl, 30},
                                        {Sex::Boy, 5},   {Sex::Girl, 5},  {Sex::Girl, 37}, {Sex::Girl, -3}};
    for (const auto& [sex, age] : ages) {
        panel.draw(kept, sex, age);
        drawReferencePanelFor(anew, sex, age);
        const std::string step = (sex == Sex::Boy ? "boy " : "girl ") + std::to_string(age);
        EXPECT_TRUE(kept.image() == anew.image()) << step;
        // Equal pixels are not enough: font, colour and pen width carry over into the next step,
        // so a drawing put back must also leave what drawing it would have left.
        EXPECT_EQ(kept.Font(), anew.Font()) << step;
        EXPECT_EQ(kept.ForeColor(), anew.ForeColor()) << step;
        EXPECT_EQ(kept.DrawWidth(), anew.DrawWidth()) << step;
    }
}
