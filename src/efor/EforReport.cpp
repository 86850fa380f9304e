// The exercise-ECG report: a fixed run of lines, every one written whatever its value holds.
// A field line is its caption and " : " in bold, then the value; a heading line a bold
// caption; a sub-line two TABs, the caption and " : " and the value, all in the report font.

#include "efor/frmefor.h"

#include "recordkit/ReportWriter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Field and Sub lines carry a value. Heading and Underlined lines print only their caption, so
// their value stays empty in the table of lines.
enum class Line { Field, Heading, Sub, Underlined };

} // namespace

// The whole report is one block. Its callback holds `this`, so the returned blocks must not be
// used after the window is gone.
std::vector<recordkit::ReportBlock> frmefor::reportBlocks() const
{
    return {{.id = 0, .always = true, .content = [this](recordkit::ReportWriter& writer) { writeReport(writer); }}};
}

// Prints from the controls as they stand, not from the stored row, so changes not yet saved appear
// too. The order of the table is the order on paper.
void frmefor::writeReport(recordkit::ReportWriter& writer) const
{
    // `caption` is the name of a caption control, turned into its text only when the line is
    // written. `value` is read when the table is built.
    struct ReportLine {
        Line kind;
        const char* caption;
        QString value;
        bool emptyLineAfter = false;
    };
    // The two blood pressure rows join two boxes with a slash: 120 and 80 print as "120/80", and
    // two empty boxes still print "/".
    const ReportLine lines[] = {
        {Line::Field, "Lkulilaç", txtkulilaç->text()},
        {Line::Field, "LUyprotokol", txtUyprotokol->text()},
        {Line::Heading, "LKalbhızı", {}},
        {Line::Sub, "LHedefKH", txtHedefKH->text()},
        {Line::Sub, "LUlaşılanKH", txtUlaşılanKH->text()},
        {Line::Sub, "LHedUlKH", txtHedUlKH->text()},
        {Line::Field, "LtestiSN", TxttestiSN->text()},
        {Line::Field, "LEKG0", txtEKG0->text()},
        {Line::Field, "LGöğüsAğrısı", txtGöğüsAğrısı->text()},
        {Line::Heading, "LAritmi", {}},
        {Line::Sub, "Ltipi", txtAritmitipi->text()},
        {Line::Sub, "Lzamanı", txtaritmizamanı->text()},
        {Line::Field, "LTA0", txtsistol0->text() + u'/' + txtdiastol0->text()},
        {Line::Field, "LTAmax", txtsistolmax->text() + u'/' + txtdiastolmax->text()},
        {Line::Field, "LUlaşılanMet", txtUlaşılanMet->text()},
        {Line::Field, "LEgzersizSüresi", txtEgzersizSüresi->text()},
        {Line::Field, "LDiğer", txtDiğer->text(), true},
        {Line::Underlined, "Lstdeğişikliği", {}},
        {Line::Heading, "L1mmçökme", {}},
        {Line::Sub, "LTipi1", txtçökmetipi->text()},
        {Line::Sub, "LZamanı2", txtçökmezamanı->text()},
        {Line::Field, "LSTYükselmesi", txtSTYükselmesi->text(), true},
        {Line::Field, "LYorum", txtYorum->toPlainText()},
    };
    for (const ReportLine& line : lines) {
        // The names hold Turkish letters, so they are converted as UTF-8; a Latin-1 conversion
        // would give names that match no control.
        const QString caption = captionOf(QString::fromUtf8(line.caption));
        switch (line.kind) {
        case Line::Field:
            writer.titledAsIs(caption, line.value);
            break;
        case Line::Heading:
            writer.heading();
            writer.write(caption + u'\n');
            break;
        case Line::Sub:
            writer.body();
            writer.write(u"\t\t"_s + caption + u" : "_s);
            writer.body();
            writer.write(line.value + u'\n');
            break;
        // One leading tab here against two for a Sub line.
        case Line::Underlined:
            writer.title();
            writer.write(u'\t' + caption + u'\n');
            break;
        }
        // Set on the rows before the ST heading and before the closing comment, which sets those
        // parts apart with an empty line.
        if (line.emptyLineAfter)
            writer.write(u"\n"_s);
    }
}
