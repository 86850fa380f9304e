/*
 * Builds report text by setting a format at the box's insertion point and then inserting text
 * there, so each pattern is a fixed order of format calls and writes. The writer keeps references
 * only: the window and the box must outlive it.
 */
#include "recordkit/ReportWriter.h"

#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Text.h"
#include "print/ReportFont.h"

namespace recordkit {

namespace {

const QString joiner = QStringLiteral(" : ");

} // namespace

ReportWriter::ReportWriter(const QWidget& window, richtext::RichTextBox& box) : window_(window), box_(box) {}

void ReportWriter::paragraph(int leftIndent, int hangingIndent, int rightMargin)
{
    box_.SetSelIndent(leftIndent);
    box_.SetSelHangingIndent(hangingIndent);
    box_.SetRightMargin(rightMargin);
}

void ReportWriter::heading()
{
    kalinyazisec(window_, box_);
}

void ReportWriter::body()
{
    yazifontusec(window_, box_);
}

void ReportWriter::title()
{
    heading();
    box_.SetSelUnderline(true);
}

void ReportWriter::plain()
{
    // The window's font may itself be bold, so bold is taken off after the body format is set.
    body();
    box_.SetSelBold(false);
}

void ReportWriter::write(const QString& text)
{
    box_.SetSelText(text);
}

void ReportWriter::titled(const QString& caption, const QString& value)
{
    titledAsIs(caption, basic::Trim(value));
}

void ReportWriter::titledAsIs(const QString& caption, const QString& value)
{
    heading();
    write(caption + joiner);
    body();
    write(value + QLatin1Char('\n'));
}

void ReportWriter::inLine(const QString& caption, const QString& value)
{
    heading();
    write(caption + joiner);
    body();
    write(value + QLatin1Char('\t'));
}

void ReportWriter::bare(const QString& value)
{
    body();
    write(basic::Trim(value) + QLatin1Char('\n'));
}

void ReportWriter::headingLine(const QString& caption)
{
    heading();
    write(caption + joiner + QLatin1Char('\n'));
}

// The TABs and the line end are written in the title format too. The body format is set last, so a
// plain write() that follows does not continue the title.
void ReportWriter::blockTitle(int tabs, const QString& text)
{
    title();
    write(QString(tabs, QLatin1Char('\t')) + text + QLatin1Char('\n'));
    body();
}

} // namespace recordkit
