#include "print/ReportPage.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/print/Printer.h"
#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"
#include "print/CharacterWalkDrawing.h"
#include "print/FreePlace.h"
#include "print/Letterhead.h"
#include "print/PageDrawingScope.h"
#include "print/ReportWindow.h"
#include "print/SignatureFont.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

constexpr double dateLeft = 7000;
const QString resetFontName = QStringLiteral("MS Sans Serif");

} // namespace

double printerPageBottom()
{
    printing::Surface& printer = printing::Printer();
    return printer.heightToTwips(printer.ScaleHeight());
}

QSizeF printerPageSize()
{
    printing::Surface& printer = printing::Printer();
    return QSizeF(printer.widthToTwips(printer.ScaleWidth()), printerPageBottom());
}

int templateNumber(const QString& labelText)
{
    const double value = basic::Val(labelText);
    if (value == std::floor(value) && std::abs(value) < 1e6)
        return static_cast<int>(value);
    return value >= 5 ? pageTemplateCount : -1;
}

void ReportWindow::heading(ReportPage& page)
{
    page.drawTemplateHeading();
}

void ReportWindow::beforeBody(ReportPage&) {}

void ReportWindow::body(ReportPage& page)
{
    {
        // The hidden box is not laid out while the report is composed into it: the page is
        // drawn from a layout of its own (richtext::TwipLayout), and the box lays its text out
        // afresh when it is on again, the rest of it once the window's event loop runs.
        QTextDocument& document = *reportBox().document();
        const bool laidOut = document.isLayoutEnabled();
        document.setLayoutEnabled(false);
        const auto layoutAgain = qScopeGuard([&] { document.setLayoutEnabled(laidOut); });
        QTextCursor composition(&document);
        composition.beginEditBlock();
        Yazılar();
        composition.endEditBlock();
    }
    page.drawRichText(reportBox());
}

ReportPage::ReportPage(ReportWindow& window, printing::Surface& surface, double pageBottom)
    : window_(window), surface_(surface), pageBottom_(pageBottom),
      margin_(window.pageOptions().margin.value_or(solmarj)), signatureGap_(window.pageOptions().signatureGap),
      windowFont_(windowReportFont(window.reportWindow())),
      templateNumber_(::templateNumber(window.templateLabel().text())), template_(pageTemplate(templateNumber_))
{
}

void ReportPage::draw()
{
    PageDrawingScope scope(surface_);
    surface_.SetCurrentX(margin_);
    applyReportFont(surface_, windowFont_);
    window_.heading(*this);
    const bool blankLines = window_.pageOptions().blankLinesBeforeBody;
    const double blankLineHeight = printing::TextMeasure::lineHeight(windowFont_.font);
    continuationTop_ = surface_.CurrentY() + (blankLines ? 2 * blankLineHeight : 0);
    window_.beforeBody(*this);
    if (blankLines) {
        applyReportFont(surface_, windowFont_);
        surface_.Print();
        surface_.Print();
    }
    window_.body(*this);
    if (template_.signature)
        signature();
}

void ReportPage::drawTemplateHeading()
{
    if (templateNumber_ < 0 || templateNumber_ >= pageTemplateCount)
        return;
    // What the heading has drawn ends here; a letterhead taller than its place pushes the
    // name line and the body down rather than being printed over.
    double headingBottom = 0;
    if (template_.letterhead) {
        drawLogoAndLetterhead(surface_, margin_);
        headingBottom = surface_.CurrentY();
        applyReportFont(surface_, windowFont_);
    }
    if (template_.nameLine) {
        nameLine(headingBottom);
        headingBottom = surface_.CurrentY();
    }
    const double top = template_.headerSpace ? places_.underHeaderSpace
                       : templateNumber_ == 0   ? window_.pageOptions().textOnlyTop
                                                : places_.withoutHeaderSpace;
    surface_.SetCurrentY(std::max(top, headingBottom));
}

void ReportPage::useHeading(const HeadingPlaces& places, const PageTemplate& page)
{
    places_ = places;
    template_ = page;
}

void ReportPage::nameLine(double top)
{
    using printing::PrintEnd;
    surface_.SetCurrentY(std::max(places_.nameLine, top));
    surface_.SetCurrentX(margin_);
    surface_.Print({{dilmetni(QStringLiteral("isim")),
                     window_.pageOptions().nameAtNextZone ? PrintEnd::NextZone : PrintEnd::Stay},
                    {QStringLiteral(": "), PrintEnd::Stay},
                    {window_.sisim(), PrintEnd::Stay}});
    // A long name pushes the date to the right, or below it.
    const QString date = basic::shortDateText(window_.reportDate());
    moveToFreePlace(surface_, dateLeft, surface_.TextWidth(date));
    surface_.Print(date);
}

void ReportPage::ensureRoom(double height)
{
    const double y = surface_.CurrentY();
    // A line taller than a whole page is drawn where it stands.
    if (y + height > pageBottom_ && y > continuationTop_)
        continuationPage();
}

void ReportPage::continuationPage()
{
    const double x = surface_.CurrentX();
    surface_.NewPage();
    applyReportFont(surface_, windowFont_);
    if (template_.nameLine)
        nameLine(0);
    surface_.SetCurrentY(std::max(continuationTop_, surface_.CurrentY()));
    surface_.SetCurrentX(x);
}

void ReportPage::drawRichText(const richtext::RichTextBox& box)
{
    WalkDrawing how;
    if (window_.pageOptions().bodyAtMargin)
        how.lineStart = margin_;
    // A last line without a line end of its own still has the signature under it, never over it.
    how.endLastLine = true;
    how.beforeLine = [this](double lineHeight) {
        ensureRoom(lineHeight);
        return true;
    };
    how.pageBreak = [this] {
        if (surface_.CurrentY() > continuationTop_)
            continuationPage();
    };
    drawCharacterWalk(box.CharacterWalk(), surface_, how);
    // Each character set its own font name; what is left after the last one is this.
    surface_.SetFontName(resetFontName);
}

void ReportPage::signature()
{
    const QStringList lines = signatureLines(imzametni);
    const double left = signatureLeft(windowFont_.font);

    // The chooser's signature font; without one, the font the body left.
    if (const std::optional<ReportFont> font = readSignatureFont())
        applyReportFont(surface_, *font);
    const printing::FontStyle font = surface_.Font();
    const QColor color = surface_.ForeQColor();
    const double height = signatureGap_ + lines.size() * printing::TextMeasure::lineHeight(font);
    if (surface_.CurrentY() + height > pageBottom_ && surface_.CurrentY() > continuationTop_) {
        continuationPage();
        surface_.SetFont(font);
        surface_.SetForeColor(color);
    } else {
        surface_.SetCurrentY(surface_.CurrentY() + signatureGap_);
    }
    drawSignatureText(surface_, left);
}

void drawReport(ReportWindow& window, printing::Surface& surface)
{
    ReportPage(window, surface, printerPageBottom()).draw();
}
