#pragma once

#include "platform/print/FontStyle.h"
#include "platform/print/Picture.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <type_traits>

class QWidget;

namespace printing {

// Units of a surface's coordinates. User is a scale set through ScaleLeft, ScaleTop,
// ScaleWidth and ScaleHeight; the numbers are those of the Windows scale modes.
enum class ScaleMode { User = 0, Twips = 1, Pixels = 3, Millimeters = 6 };

enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5 };

enum class FillStyle {
    Solid = 0,
    Transparent = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7
};

// What follows a printed item: the end of the list (the line ends), ";" (stay on the line
// after the item) or "," (go on at the next print zone).
enum class PrintEnd { NewLine, Stay, NextZone };

// One item of a Print list. Numbers are printed as Basic prints them: a leading blank for
// a number that is not negative and a trailing blank.
class PrintItem {
public:
    PrintItem(const QString& text) : text_(text) {}
    PrintItem(const char* text) : text_(QString::fromUtf8(text)) {}
    PrintItem(QChar character) : text_(character) {}
    PrintItem(int number);
    PrintItem(long long number);
    PrintItem(double number);
    // Every other whole-number type (long, qsizetype, unsigned ...), printed as a number.
    template <typename Integer>
    requires std::is_integral_v<Integer> &&
        (!std::is_same_v<Integer, bool>)&&(!std::is_same_v<Integer, char>)PrintItem(Integer number)
        : PrintItem(static_cast<long long>(number))
    {
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

struct PrintPart {
    PrintItem item;
    PrintEnd end = PrintEnd::NewLine;
};

enum class LineShape { Line, Box, FilledBox };

// The drawing model of the printer and of every picture on which the program draws: a
// position (CurrentX, CurrentY), a font, colours and a line width in a chosen scale, text
// that moves the position as the Windows printer moves it, lines, boxes, circles, points
// and pictures, and pages.
//
// Coordinates are in the surface's scale (twips unless set otherwise), measured from the
// top left of the drawable area. Text is measured by one path for every surface (see
// TextMeasure), so a layout computed on one surface holds on every other.
//
// Back ends: PrinterSurface (a printer, or a PDF file), ImageSurface (a persistent page
// image, the preview page and picture boxes) and RecordingSurface (keeps every operation).
// A device that fails never throws from a drawing call; EndDoc reports the failure.
class Surface {
public:
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // --- Scale ---------------------------------------------------------------------------
    printing::ScaleMode ScaleMode() const { return scaleMode_; }
    // Twips, millimetres and pixels put the origin at the top left and size the scale to
    // the drawable area; User keeps the current scale rectangle.
    void SetScaleMode(printing::ScaleMode mode);
    double ScaleLeft() const { return scale_.left(); }
    double ScaleTop() const { return scale_.top(); }
    double ScaleWidth() const { return scale_.width(); }
    double ScaleHeight() const { return scale_.height(); }
    // Each of these switches to the user scale.
    void SetScaleLeft(double value);
    void SetScaleTop(double value);
    void SetScaleWidth(double value);
    void SetScaleHeight(double value);

    // The full page (or picture) in twips, whatever the scale.
    double Width() const;
    double Height() const;
    // Conversions between the surface's scale and twips from the drawable area's origin.
    QPointF toTwips(const QPointF& point) const;
    QPointF fromTwips(const QPointF& twips) const;
    double widthToTwips(double width) const;
    double heightToTwips(double height) const;
    double widthFromTwips(double twips) const;
    double heightFromTwips(double twips) const;

    // --- Position, font, colours, pen ----------------------------------------------------
    double CurrentX() const;
    double CurrentY() const;
    void SetCurrentX(double x);
    void SetCurrentY(double y);

    const FontStyle& Font() const { return font_; }
    void SetFont(const FontStyle& font) { font_ = font; }
    QString FontName() const { return font_.name; }
    double FontSize() const { return font_.size; }
    bool FontBold() const { return font_.bold; }
    bool FontItalic() const { return font_.italic; }
    bool FontUnderline() const { return font_.underline; }
    bool FontStrikethru() const { return font_.strikethru; }
    void SetFontName(const QString& name) { font_.name = name; }
    void SetFontSize(double points);
    void SetFontBold(bool on) { font_.bold = on; }
    void SetFontItalic(bool on) { font_.italic = on; }
    void SetFontUnderline(bool on) { font_.underline = on; }
    void SetFontStrikethru(bool on) { font_.strikethru = on; }

    // Colours read back as Windows colour values (&H00BBGGRR) or as QColor.
    qint32 ForeColor() const;
    QColor ForeQColor() const { return foreColor_; }
    void SetForeColor(qint32 windowsColor);
    void SetForeColor(const QColor& color) { foreColor_ = color; }
    qint32 FillColor() const;
    QColor FillQColor() const { return fillColor_; }
    void SetFillColor(qint32 windowsColor);
    void SetFillColor(const QColor& color) { fillColor_ = color; }
    qint32 BackColor() const;
    QColor BackQColor() const { return backColor_; }
    void SetBackColor(qint32 windowsColor);
    virtual void SetBackColor(const QColor& color) { backColor_ = color; }
    printing::FillStyle FillStyle() const { return fillStyle_; }
    void SetFillStyle(printing::FillStyle style) { fillStyle_ = style; }
    // Line width in device pixels (printer dots on a printer), at least 1.
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int pixels);
    printing::DrawStyle DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(printing::DrawStyle style) { drawStyle_ = style; }

    // --- Text ----------------------------------------------------------------------------
    // Print with no item: the line ends.
    void Print();
    // One item followed by its end. A text holding line breaks (CR LF or LF) ends a line at
    // each break; a carriage return on its own is neither drawn nor a line end.
    void Print(const PrintItem& item, PrintEnd end = PrintEnd::NewLine);
    // A list of items, each with its own end ("a"; "b", "c").
    void Print(std::initializer_list<PrintPart> parts);
    // Width of the widest line and height of all lines (lines x line height), in scale
    // units, in the current font.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // When on, text or a line end that would pass the bottom of the drawable area goes on
    // at the top of a new page (the printer's own behaviour); when off, it is drawn where it
    // falls and clipped. On by default for printers and recordings, off for images.
    bool Paginate() const { return paginate_; }
    void SetPaginate(bool on) { paginate_ = on; }

    // --- Graphics ------------------------------------------------------------------------
    // A line from one point to another (the current point moves to the end), or a box with
    // the two points as corners: Box is drawn with the pen and filled by FillStyle and
    // FillColor, FilledBox is filled with the line's colour. Without a colour, ForeColor.
    void Line(const QPointF& from, const QPointF& to, std::optional<QColor> color = {},
              LineShape shape = LineShape::Line);
    // The same from the current point.
    void LineTo(const QPointF& to, std::optional<QColor> color = {}, LineShape shape = LineShape::Line);
    // A circle or ellipse: with aspect below 1 the radius is the horizontal one, above 1
    // the vertical one. Filled by FillStyle and FillColor. The current point moves to the
    // centre.
    void Circle(const QPointF& centre, double radius, std::optional<QColor> color = {}, double aspect = 1.0);
    // One point of DrawWidth; the current point moves there.
    void PSet(const QPointF& point, std::optional<QColor> color = {});
    // The Windows colour at a point, or -1 outside the surface or where the device cannot
    // read back (a printer).
    qint32 Point(const QPointF& point) const;

    // A picture at its natural size, stretched to a size, or a part of it (a source
    // rectangle in the surface's scale over the picture's natural size; a source that
    // reaches outside the picture, a negative origin too, draws the part that exists in
    // its place). A plain copy of the pixels.
    void PaintPicture(const Picture& picture, double x, double y);
    void PaintPicture(const Picture& picture, double x, double y, double width, double height);
    void PaintPicture(const Picture& picture, double x, double y, double width, double height, double sourceX,
                      double sourceY, double sourceWidth, double sourceHeight);
    // A window or control as it looks, at its natural size, with its top left at (x, y).
    void PaintWidget(QWidget& widget, double x, double y);

    // Clears the page to BackColor and puts the position at the top left.
    void Cls();

    // --- Pages ---------------------------------------------------------------------------
    // The page being drawn, from 1.
    int Page() const { return page_; }
    // Ends the page; drawing goes on at the top left of the next one.
    void NewPage();
    // Ends the document: a printer sends its pages. False when the device failed; the
    // reason is in ErrorText. Drawing afterwards starts a new document.
    bool EndDoc();
    // Abandons the document; nothing of it is printed.
    void KillDoc();
    QString ErrorText() const { return errorText_; }
    // The fonts text was drawn in since they were last taken that print in another family (a
    // font the program does not carry prints in its fallback), each once in the order first
    // drawn; taking them empties the list. A print job tells the user of them.
    QStringList TakeStandInFonts();

protected:
    Surface();

    // A pen and a brush in device terms: widths in twips.
    struct Pen {
        QColor color;
        double widthTwips = 15;
        printing::DrawStyle style = printing::DrawStyle::Solid;
    };
    struct Brush {
        QColor color;
        printing::FillStyle style = printing::FillStyle::Transparent;
    };

    // The device beneath the model. All positions are in twips from the top left of the
    // drawable area.
    virtual QSizeF pageSizeTwips() const = 0;     // the full page
    virtual QSizeF drawableSizeTwips() const = 0; // the area below the origin
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
    // A line of text with its top left at a point (top-aligned, no line breaks inside).
    virtual void drawText(const QPointF& topLeft, const QString& text, const FontStyle& font,
                          const QColor& color) = 0;
    virtual void drawLine(const QPointF& from, const QPointF& to, const Pen& pen) = 0;
    virtual void drawRect(const QRectF& rect, const Pen& pen, const Brush& brush) = 0;
    virtual void drawEllipse(const QPointF& centre, double radiusX, double radiusY, const Pen& pen,
                             const Brush& brush) = 0;
    virtual void drawPoint(const QPointF& point, const QColor& color, double sizeTwips) = 0;
    // Part of an image (sourcePixels) into a rectangle of the page.
    virtual void drawImage(const QRectF& target, const QImage& image, const QRectF& sourcePixels) = 0;
    virtual void clearPage(const QColor& color) = 0;
    virtual void startNewPage() = 0;
    virtual bool endDocument(QString* error) = 0;
    virtual void abortDocument() = 0;
    virtual QColor pixelAt(const QPointF& twips) const;

    // Called by a back end that cannot draw, so EndDoc reports it.
    void setDeviceError(const QString& text);
    // Resets the scale after the drawable area changed size.
    void drawableAreaChanged();

private:
    void printText(const QString& text);
    void noteStandInFont();
    void endLine();
    void nextZone();
    void beforeDrawing();
    void pageBreakIfBelow(double lineHeightTwips);
    Pen pen(std::optional<QColor> color) const;
    Brush fillBrush() const;
    double drawWidthTwips() const;

    printing::ScaleMode scaleMode_ = printing::ScaleMode::Twips;
    QRectF scale_;
    QPointF positionTwips_;
    FontStyle font_;
    QColor foreColor_ = Qt::black;
    QColor fillColor_ = Qt::black;
    QColor backColor_ = Qt::white;
    printing::FillStyle fillStyle_ = printing::FillStyle::Transparent;
    printing::DrawStyle drawStyle_ = printing::DrawStyle::Solid;
    int drawWidth_ = 1;
    bool paginate_ = false;
    bool pageBreakPending_ = false;
    bool deviceFailed_ = false;
    int page_ = 1;
    QString errorText_;
    QStringList standInFonts_;
    QString lastDrawnFamily_;
};

} // namespace printing
