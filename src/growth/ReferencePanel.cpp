/*
 * Draws the table of reference values and reuses finished drawings where it can. The drawing
 * functions for each sex and table all lead to drawReferencePanel, which draws the frame and
 * headings and then the bracket found for the age. ReferencePanelDrawing::draw stands in front of
 * it: it describes the request and the box's starting state, and skips, restores or makes the
 * drawing accordingly. The box itself carries state between drawings, so font, colour and pen left
 * by one are the start of the next.
 */
#include "growth/ReferencePanel.h"

#include "lang/dilmetni.h"
#include "platform/controls/ColorValue.h"
#include "platform/print/ImageSurface.h"
#include "platform/print/Picture.h"
#include "platform/print/Surface.h"

#include <QColor>
#include <QPointF>
#include <QRegularExpression>
#include <algorithm>

namespace growth {
namespace {

constexpr double smallFontPoints = 8;
constexpr double titleFontPoints = 12;

// Places in millimetres: the rows of weight, height and head circumference, and the columns of
// the %3, %50 and %97 values of the left and right groups.
constexpr std::array<double, 3> rowY = {11, 16, 21};
// Values start 3 mm right of the vertical line before them (20, 33, 46 and 74, 87), except the
// first right column, which keeps 4 mm from the thick divider at 60. The frame's lines are written
// out in drawFrameAndHeadings and must move along with these.
constexpr std::array<double, 3> leftValueX = {23, 36, 49};
constexpr std::array<double, 3> rightValueX = {64, 77, 90};
constexpr double captionY = 2;
constexpr double leftCaptionX = 35;
constexpr double birthCaptionX = 30;
constexpr double rightCaptionX = 75;

void printAt(printing::Surface& box, double x, double y, const QString& text)
{
    box.SetCurrentX(x);
    box.SetCurrentY(y);
    box.Print(text, printing::PrintEnd::Stay);
}

// The table's frame: its left edge, right of the row labels.
constexpr double tableLeft = 20;
// A row label stands left of the table's frame with this much room to spare.
constexpr double rowLabelRoom = tableLeft - 0.5;
// Shrinking stops here whatever the label's width; from 8 points that is at most eight steps of
// 0.25.
constexpr double smallestRowLabelPoints = 6;

// A row label too wide for the room left of the table (the English head circumference's) is
// printed smaller, at the largest size in quarter points that fits, so it never runs across the
// table's frame; the box keeps its font size.
void printRowLabel(printing::Surface& box, double y, const QString& label)
{
    const double points = box.FontSize();
    // TextWidth measures in the box's current font, so each new size has to be set on the box
    // before the next test.
    for (double size = points; box.TextWidth(label) > rowLabelRoom && size > smallestRowLabelPoints;) {
        size -= 0.25;
        box.SetFontSize(size);
    }
    printAt(box, 0, y, label);
    box.SetFontSize(points);
}

void drawFrameAndHeadings(printing::Surface& box)
{
    box.Cls();
    // Bold stays on after this function, for the captions and values that follow; drawTitle turns
    // it off again for a titled bracket.
    box.SetFontBold(true);
    // Only the divider between the two groups is thick. It starts at Y 3, above the table, to part
    // the captions too.
    box.SetDrawWidth(3);
    box.Line(QPointF(60, 3), QPointF(60, 25));
    box.SetDrawWidth(1);
    box.Line(QPointF(tableLeft, 10), QPointF(tableLeft, 25));
    box.Line(QPointF(100, 10), QPointF(100, 25));
    for (double y : {10, 15, 20, 25})
        box.Line(QPointF(tableLeft, y), QPointF(100, y));
    box.SetDrawWidth(1);
    for (double x : {33, 46, 74, 87})
        box.Line(QPointF(x, 10), QPointF(x, 25));
    box.SetFontItalic(true);
    printRowLabel(box, rowY[0], dilmetni(QStringLiteral("Kilo")));
    printRowLabel(box, rowY[1], dilmetni(QStringLiteral("boy")));
    printRowLabel(box, rowY[2], dilmetni(QStringLiteral("bascevresi")));
    const std::array<std::pair<double, const char*>, 6> heads = {
        {{25, "%3"}, {35, "%50"}, {49, "%97"}, {65, "%3"}, {76, "%50"}, {89, "%97"}}};
    for (const auto& [x, text] : heads)
        printAt(box, x, 7, QString::fromUtf8(text));
    box.SetFontItalic(false);
}

// Ends with fixed settings and does not bring back the earlier ones. The next drawing turns bold
// on again, but nothing in it resets the colour, so black remains until the box is set up anew.
void drawTitle(printing::Surface& box, const char* title)
{
    box.SetFontBold(true);
    box.SetFontSize(titleFontPoints);
    box.SetForeColor(QColor(255, 0, 255));
    printAt(box, 2, captionY, QString::fromUtf8(title));
    box.SetFontBold(false);
    box.SetFontSize(smallFontPoints);
    box.SetForeColor(QColor(0, 0, 0));
}

void drawGroup(printing::Surface& box, const ReferencePoint& point, const std::array<double, 3>& columnX)
{
    for (int measure = 0; measure < 3; ++measure) {
        for (int percentile = 0; percentile < 3; ++percentile) {
            // The casts tie the loop counters to the order of the enumerators: measures must run
            // weight, height, head as in rowY, and percentiles 3, 50, 97 as in the columns.
            // Reordering either enumeration would put values in the wrong cells.
            const char* value = point.text(static_cast<Measure>(measure), static_cast<Percentile>(percentile));
            printAt(box, columnX[static_cast<std::size_t>(percentile)], rowY[static_cast<std::size_t>(measure)],
                    QString::fromUtf8(value));
        }
    }
}

void drawBracket(printing::Surface& box, Sex sex, const ReferenceBracket& bracket)
{
    // The title comes first because it sets the font and colour in which the captions and values
    // are printed.
    if (bracket.title)
        drawTitle(box, bracket.title);
    box.SetFontUnderline(true);
    // The caption of a bracket that begins at birth starts 5 mm further left than the others.
    printAt(box, bracket.leftPoint == 0 ? birthCaptionX : leftCaptionX, captionY,
            referenceCaption(bracket.leftCaption));
    if (bracket.rightCaption)
        printAt(box, rightCaptionX, captionY, referenceCaption(bracket.rightCaption));
    box.SetFontUnderline(false);
    // A point that is not found leaves its three columns empty; the other group is still drawn.
    if (const ReferencePoint* left = referencePoint(sex, bracket.leftPoint))
        drawGroup(box, *left, leftValueX);
    if (const ReferencePoint* right = referencePoint(sex, bracket.rightPoint))
        drawGroup(box, *right, rightValueX);
}

} // namespace

// Needed before the first drawing: the drawing functions work in millimetres but never set the
// scale themselves.
void setUpReferencePanel(printing::Surface& box)
{
    box.SetScaleMode(printing::ScaleMode::Millimeters);
    box.SetForeColor(static_cast<qint32>(controls::SystemColor::Highlight));
    box.SetFontBold(false);
    box.SetFontItalic(false);
    box.SetFontUnderline(false);
    box.SetFontSize(smallFontPoints);
}

QString referenceCaption(const char* caption)
{
    static const QRegularExpression key(QStringLiteral("\\{([^}]*)\\}"));
    const QString text = QString::fromUtf8(caption);
    QString result;
    qsizetype done = 0;
    // Copies the text between keys as it is and looks up each key without its braces. In "2 {yas}
    // 3 {Ay}" the first match spans 2 to 7, so "2 " is copied, `yas` replaced, and copying goes on
    // at 7 with " 3 ". A brace that is never closed stays in the caption.
    for (auto match = key.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        result += text.mid(done, found.capturedStart() - done);
        result += dilmetni(found.captured(1));
        done = found.capturedEnd();
    }
    result += text.mid(done);
    return result;
}

void drawReferencePanel(printing::Surface& box, Sex sex, ReferenceTable table, int ageInMonths)
{
    drawFrameAndHeadings(box);
    if (const ReferenceBracket* bracket = findReferenceBracket(sex, table, ageInMonths))
        drawBracket(box, sex, *bracket);
}

void KızNormaller(printing::Surface& box, int ageInMonths)
{
    drawReferencePanel(box, Sex::Girl, ReferenceTable::Infant, ageInMonths);
}

void KızNormaller18(printing::Surface& box, int ageInMonths)
{
    drawReferencePanel(box, Sex::Girl, ReferenceTable::Child, ageInMonths);
}

void ErkekNormaller(printing::Surface& box, int ageInMonths)
{
    drawReferencePanel(box, Sex::Boy, ReferenceTable::Infant, ageInMonths);
}

void ErkekNormaller18(printing::Surface& box, int ageInMonths)
{
    drawReferencePanel(box, Sex::Boy, ReferenceTable::Child, ageInMonths);
}

void drawReferencePanelFor(printing::Surface& box, Sex sex, int ageInMonths)
{
    drawReferencePanel(box, sex, referenceTableFor(ageInMonths), ageInMonths);
}

void ReferencePanelDrawing::draw(printing::Surface& box, Sex sex, int ageInMonths)
{
    // The description is taken before anything is drawn, because drawing can change the font and
    // colour it records. The bracket is compared by address, so two ages within one bracket ask
    // for the same drawing.
    const ReferenceTable table = referenceTableFor(ageInMonths);
    // The row label of the weights stands for the language of every text drawn.
    const Drawn drawing{sex,
                        table,
                        findReferenceBracket(sex, table, ageInMonths),
                        dilmetni(QStringLiteral("Kilo")),
                        QSizeF(box.Width(), box.Height()),
                        box.Font(),
                        box.ForeQColor(),
                        box.BackQColor(),
                        box.DrawWidth(),
                        static_cast<int>(box.DrawStyle())};
    // Relies on one object serving one box that nothing else draws on: other marks on the box
    // would not show in this comparison.
    if (last_ == drawing)
        return;
    // On other surfaces, such as a printer, this is null; the panel is then drawn directly and no
    // copy is kept.
    auto* image = dynamic_cast<printing::ImageSurface*>(&box);
    if (image) {
        const auto same = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.drawn == drawing; });
        if (same != kept_.end()) {
            box.Cls();
            box.PaintPicture(printing::Picture(same->image, image->twipsPerPixel()), box.ScaleLeft(), box.ScaleTop());
            // The pixels alone are not enough: the next call reads font, colour and pen from the
            // box, so they must be what the real drawing would have left.
            box.SetFont(same->font);
            box.SetForeColor(same->foreColor);
            box.SetDrawWidth(same->drawWidth);
            box.SetDrawStyle(static_cast<printing::DrawStyle>(same->drawStyle));
            box.SetCurrentX(same->position.x());
            box.SetCurrentY(same->position.y());
            last_ = drawing;
            return;
        }
    }
    drawReferencePanel(box, sex, table, ageInMonths);
    last_ = drawing;
    if (!image)
        return;
    // A full store is emptied at once, not by age: the 65th drawing drops the 64 before it and
    // becomes the only one kept.
    if (kept_.size() >= keptDrawings)
        kept_.clear();
    // A copy of its own: the box goes on drawing into its image.
    kept_.push_back({drawing, image->image().copy(), box.Font(), box.ForeQColor(), box.DrawWidth(),
                     static_cast<int>(box.DrawStyle()), QPointF(box.CurrentX(), box.CurrentY())});
}

} // namespace growth
