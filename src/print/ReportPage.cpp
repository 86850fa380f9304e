#include "print/ReportPage.h"

#include "app/ProgramVariables.h"
#include "lang/Dilmetni.h"
#include "platform/print/Printer.h"
#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"
#include "print/CharacterWalkDrawing.h"
#include "print/Letterhead.h"
#include "print/PageDrawingScope.h"
#include "print/ReportWindow.h"
#include "print/SignatureFont.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTextCursor>
#include <cmath>

namespace {

constexpr double nameLineTop = 2100;
constexpr double headerSpaceBodyTop = 2700;
constexpr double plainBodyTop = 300;
constexpr double dateLeft = 7000;
constexpr double signatureGap = 200;
constexpr double signatureRight = 8000;
const QString resetFontName = QStringLiteral("MS Sans Serif");

// The signature's lines, each without its trailing blanks.
QStringList signatureLines(const QString& signature)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    static const QRegularExpression trailingBlanks(QStringLiteral(" +$"));
    QStringList lines = signature.split(lineBreak);
    for (QString& line : lines)
        line.remove(trailingBlanks);
    return lines;
}

double printerPageBottom()
{
    printing::Surface& printer = printing::Printer();
    return printer.heightToTwips(printer.ScaleHeight());
}

} // namespace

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
        // The box lays its text out once, when the report is complete, rather than after
        // every piece the composer appends.
        QTextCursor composition(reportBox().document());
        composition.beginEditBlock();
        Yazılar();
        composition.endEditBlock();
    }
    page.drawRichText(reportBox());
}

ReportPage::ReportPage(ReportWindow& window, printing::Surface& surface, double pageBottom)
    : m_window(window), m_surface(surface), m_pageBottom(pageBottom),
      m_margin(window.pageOptions().margin.value_or(solmarj)),
      m_windowFont(windowReportFont(window.reportWindow())),
      m_templateNumber(templateNumber(window.templateLabel().text())),
      m_template(pageTemplate(m_templateNumber))
{
}

void ReportPage::draw()
{
    PageDrawingScope scope(m_surface);
    m_surface.SetCurrentX(m_margin);
    applyReportFont(m_surface, m_windowFont);
    m_window.heading(*this);
    const bool blankLines = m_window.pageOptions().blankLinesBeforeBody;
    const double blankLineHeight = printing::TextMeasure::lineHeight(m_windowFont.font);
    m_continuationTop = m_surface.CurrentY() + (blankLines ? 2 * blankLineHeight : 0);
    m_window.beforeBody(*this);
    if (blankLines) {
        applyReportFont(m_surface, m_windowFont);
        m_surface.Print();
        m_surface.Print();
    }
    m_window.body(*this);
    if (m_template.signature)
        signature();
}

void ReportPage::drawTemplateHeading()
{
    if (m_templateNumber < 0 || m_templateNumber >= pageTemplateCount)
        return;
    if (m_template.letterhead) {
        drawLogoAndLetterhead(m_surface, m_margin);
        applyReportFont(m_surface, m_windowFont);
    }
    if (m_template.nameLine)
        nameLine();
    m_surface.SetCurrentY(m_template.headerSpace ? headerSpaceBodyTop : plainBodyTop);
}

void ReportPage::nameLine()
{
    using printing::PrintEnd;
    m_surface.SetCurrentY(nameLineTop);
    m_surface.SetCurrentX(m_margin);
    m_surface.Print({{dilmetni(QStringLiteral("isim")), PrintEnd::NextZone},
                     {QStringLiteral(": "), PrintEnd::Stay},
                     {m_window.sisim(), PrintEnd::Stay}});
    m_surface.SetCurrentX(dateLeft);
    m_surface.Print(basic::shortDateText(m_window.reportDate()));
}

void ReportPage::ensureRoom(double height)
{
    const double y = m_surface.CurrentY();
    // A line taller than a whole page is drawn where it stands.
    if (y + height > m_pageBottom && y > m_continuationTop)
        continuationPage();
}

void ReportPage::continuationPage()
{
    const double x = m_surface.CurrentX();
    m_surface.NewPage();
    applyReportFont(m_surface, m_windowFont);
    if (m_template.nameLine)
        nameLine();
    m_surface.SetCurrentY(m_continuationTop);
    m_surface.SetCurrentX(x);
}

void ReportPage::drawRichText(const richtext::RichTextBox& box)
{
    WalkDrawing how;
    how.beforeLine = [this](double lineHeight) {
        ensureRoom(lineHeight);
        return true;
    };
    drawCharacterWalk(box.CharacterWalk(), m_surface, how);
    // Each character set its own font name; what is left after the last one is this.
    m_surface.SetFontName(resetFontName);
}

void ReportPage::signature()
{
    const QStringList lines = signatureLines(imzametni);
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, printing::TextMeasure::width(m_windowFont.font, line));
    const double left = signatureRight - widest;

    // The chooser's signature font; without one, the font the body left.
    if (const std::optional<ReportFont> font = readSignatureFont())
        applyReportFont(m_surface, *font);
    const printing::FontStyle font = m_surface.Font();
    const QColor color = m_surface.ForeQColor();
    const double height = signatureGap + lines.size() * printing::TextMeasure::lineHeight(font);
    if (m_surface.CurrentY() + height > m_pageBottom && m_surface.CurrentY() > m_continuationTop) {
        continuationPage();
        m_surface.SetFont(font);
        m_surface.SetForeColor(color);
    } else {
        m_surface.SetCurrentY(m_surface.CurrentY() + signatureGap);
    }

    m_surface.SetCurrentX(left);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            m_surface.Print();
            m_surface.SetCurrentX(left);
        }
        for (const QChar character : lines.at(i))
            m_surface.Print(QString(character), printing::PrintEnd::Stay);
    }
}

void drawReport(ReportWindow& window, printing::Surface& surface)
{
    ReportPage(window, surface, printerPageBottom()).draw();
}
