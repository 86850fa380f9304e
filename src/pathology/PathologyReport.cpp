// The pathology reports: the summary of a report for the dump, the report body printed under
// the header block, and the header block itself on the printed page.

#include "pathology/frmpathology.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "services/WholeMonthsAge.h"
#include "platform/print/Printer.h"
#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "print/ReportPage.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/ReportWriter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace {

// The pathology page's own left margin.
constexpr int pageMargin = 700;
// Its heading: the name line higher than on the other reports, and the header block from
// where their bodies would start near the top of the page.
constexpr HeadingPlaces headingPlaces{.nameLine = 1200, .underHeaderSpace = 1650, .withoutHeaderSpace = 300};
// Where the values of the header block start, and where its rules end.
constexpr int headerValueLeft = 3500;
constexpr int ruleRight = 8000;
// The report body's paragraphs: their left indent, and their right indent within the box's
// right margin, so that every line ends by 8000 twips from the box's left edge.
constexpr int bodyIndent = 200;
constexpr int bodyRightIndent = 3500;
constexpr int rightMargin = 11500;

QString textOf(const QWidget* control)
{
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control))
        return box->toPlainText();
    if (const auto* box = qobject_cast<const QComboBox*>(control))
        return box->currentText();
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    return {};
}

// An age that is a bare number (a birth year alone) stands between blanks, as a number prints.
QString printedAge(const QString& age)
{
    bool number = false;
    age.toInt(&number);
    return number ? u' ' + age + u' ' : age;
}

} // namespace

// --- The summary ---------------------------------------------------------------------------------

std::vector<recordkit::ReportBlock> frmpathology::reportBlocks() const
{
    return {{.id = 0, .always = true, .content = [this](recordkit::ReportWriter& writer) { writeSummary(writer); }}};
}

void frmpathology::writeSummary(recordkit::ReportWriter& writer) const
{
    // The dump has written the report's date and a line end; an empty line follows it.
    writer.body();
    writer.write(u"\n"_s);
    // The request, every line also when empty, values as typed; an empty line after it.
    const std::pair<const char*, const QWidget*> request[] = {
        {"LAlınmayeri", txtAlınmayeri},         {"LAlınmaşekli", txtAlınmaşekli},
        {"LKliniktanı", txtKliniktanı},         {"LKlinikbulgu", txtKlinikbulgu},
        {"LGönderendoktor", comgönderendoktor}, {"LGönderenbölüm", comgönderenbölüm},
    };
    for (const auto& [label, control] : request)
        writer.titledAsIs(captionOf(QString::fromUtf8(label)), textOf(control));
    writer.write(u"\n"_s);
    // A bold TAB parts the request from the findings.
    writer.heading();
    writer.write(u"\t\n"_s);
    const std::pair<const char*, const QWidget*> findings[] = {
        {"Lmakroskopikbulgu", txtmakroskopi},
        {"Lmikroskopikbulgu", txtmikroskopi},
        {"LPatolojiktanı", txttanı},
        {"LYorum", txtyorum},
    };
    for (const auto& [label, control] : findings)
        writer.titledAsIs(captionOf(QString::fromUtf8(label)), textOf(control));
    writer.body();
}

// --- The printed report ----------------------------------------------------------------------------

void frmpathology::YazıPrint()
{
    Yazı->SetText(QString());
    recordkit::ReportWriter writer(*this, *Yazı);
    writer.paragraph(bodyIndent, 0, rightMargin);
    Yazı->SetSelRightIndent(bodyRightIndent);
    const double size = reportFont().size;
    // The findings that hold more than blanks, each under its caption two points larger; the
    // macroscopic and microscopic findings without blanks around them, the diagnosis and the
    // comment as typed.
    const struct {
        const char* label;
        const QPlainTextEdit* box;
        bool trimmed;
    } findings[] = {
        {"Lmakroskopikbulgu", txtmakroskopi, true},
        {"Lmikroskopikbulgu", txtmikroskopi, true},
        {"LPatolojiktanı", txttanı, false},
        {"LYorum", txtyorum, false},
    };
    for (const auto& finding : findings) {
        const QString text = finding.box->toPlainText();
        if (text.trimmed().isEmpty())
            continue;
        writer.heading();
        Yazı->SetSelFontSize(size + 2);
        writer.write(captionOf(QString::fromUtf8(finding.label)) + u" : "_s);
        writer.body();
        writer.write((finding.trimmed ? text.trimmed() : text) + u'\n');
    }
    writer.body();
}

ReportPageOptions frmpathology::pageOptions() const
{
    ReportPageOptions options;
    options.margin = pageMargin;
    // The header block ends in the window font with bold on, and the two empty lines above the
    // body are in that font (beforeBody).
    options.blankLinesBeforeBody = false;
    return options;
}

void frmpathology::heading(ReportPage& page)
{
    // The header block names the person and the date: the letterhead with the signature
    // carries no name line.
    const int number = page.templateNumber();
    PageTemplate carried = pageTemplate(number);
    if (number == 9)
        carried.nameLine = false;
    page.useHeading(headingPlaces, carried);
    page.drawTemplateHeading();
}

void frmpathology::beforeBody(ReportPage& page)
{
    printing::Surface& surface = page.surface();
    const ReportFont& font = page.windowFont();
    const int margin = page.margin();

    // The age on the biopsy date.
    dogumbilgisi = mainwindowparts::cardBirth();
    hesaptarihi = basic::shortDateText(txtGelTar->date());
    const QString age = printedAge(YHYaş().value_or(QString()));

    enum class Rule { None, Dotted, Solid };
    const struct {
        QString label;
        QString value;
        Rule after;
    } rows[] = {
        {dilmetni(u"isim"_s), sisim(), Rule::None},
        {dilmetni(u"yas"_s) + u'/' + dilmetni(u"Cinsiyet"_s), age + u'/' + mainwindowparts::cardSexText(),
         Rule::Dotted},
        {dilmetni(u"Klinik Tanı"_s) + u'/' + dilmetni(u"Bulgu"_s),
         txtKliniktanı->text() + u" / "_s + txtKlinikbulgu->text(), Rule::Dotted},
        {dilmetni(u"Tarih"_s), basic::shortDateText(txttarih->date()), Rule::Dotted},
        {dilmetni(u"Gönderen Doktor"_s), comgönderendoktor->currentText(), Rule::Solid},
    };
    applyReportFont(surface, font);
    for (const auto& row : rows) {
        page.ensureRoom(printing::TextMeasure::lineHeight(font.font));
        surface.SetFontBold(true);
        surface.SetCurrentX(margin);
        surface.Print(row.label, printing::PrintEnd::Stay);
        surface.SetFontBold(font.font.bold);
        surface.SetCurrentX(headerValueLeft);
        surface.Print(u": "_s + row.value);
        if (row.after == Rule::None)
            continue;
        // A rule from the margin along the top of the next line.
        surface.SetCurrentX(margin);
        surface.SetDrawStyle(row.after == Rule::Dotted ? printing::DrawStyle::Dot : printing::DrawStyle::Solid);
        surface.SetDrawWidth(row.after == Rule::Dotted ? 1 : 2);
        const double y = surface.CurrentY();
        surface.Line({double(margin), y}, {double(ruleRight), y});
        surface.SetCurrentX(margin);
        surface.SetCurrentY(y);
    }
    surface.SetDrawStyle(printing::DrawStyle::Solid);
    surface.SetDrawWidth(1);
    // Bold is on again after the last row; two empty lines in that font part the header block
    // from the body.
    surface.SetFontBold(true);
    surface.Print();
    surface.Print();
}

void frmpathology::body(ReportPage& page)
{
    {
        // Laid out once, when the whole body stands.
        QTextCursor composition(Yazı->document());
        composition.beginEditBlock();
        YazıPrint();
        // On paper the body's lines start at their paragraph's indent; on the preview page at
        // the page's margin. The preview moves the paragraphs there and the box's right margin
        // by as much, so its lines break where the printout's do.
        if (&page.surface() != &printing::Printer())
            moveBodyTo(page.margin());
        composition.endEditBlock();
    }
    page.drawRichText(*Yazı);
}

void frmpathology::moveBodyTo(int left)
{
    Yazı->SetSelStart(0);
    Yazı->SetSelLength(int(Yazı->Text().size()));
    Yazı->SetSelIndent(left);
    Yazı->SetRightMargin(rightMargin + left - bodyIndent);
    Yazı->SetSelStart(0);
}
