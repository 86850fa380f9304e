// The examination report: the core sections and the blocks of the speciality frames.

#include "exam/ExamReport.h"

#include "exam/FrmExam.h"
#include "recordkit/ReportWriter.h"
#include "lang/dilmetni.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using recordkit::ReportBlock;
using recordkit::ReportWriter;

namespace {

// A minimum width, not a limit: a longer value is written whole and pushes the left one further
// right.
constexpr int rightValueWidth = 30;

} // namespace

// The ids are those of examreport::Block, and a member not named here keeps its default. The eye
// block replaces the usual content with eyeLines, while the heart block adds riskFactors after its
// own. Both lambdas hold `this`, so the blocks must not be used after the window is gone.
std::vector<ReportBlock> FrmExam::reportBlocks() const
{
    using namespace examreport;
    return {
        {.id = core, .always = true},
        {.id = earNoseThroat, .titleTabs = 1},
        {.id = gynaecology, .lineFeedBefore = true, .titleTabs = 1},
        {.id = eyes,
         .lineFeedBefore = true,
         .titleTabs = 2,
         .content = [this](ReportWriter& w) { eyeLines(w); }},
        {.id = heart, .lineFeedBefore = true, .after = [this](ReportWriter& w) { riskFactors(w); }},
    };
}

// Only the findings box is written here; a binding for another control passes through without
// output.
void FrmExam::writeCustom(const recordkit::FieldBinding& binding, ReportWriter& writer)
{
    if (binding.control != QLatin1String("txtfizikmuayene"))
        return;
    // The findings: their heading on a line of its own, the vital signs, then the findings.
    writer.headingLine(captionOf(QStringLiteral("LFizikmuayene")));
    writer.body();
    const QString joiner = QStringLiteral(" : ");
    // The vital signs share one line, parted by tabs, with the two pressures joined as in 120/80.
    // Nothing is tested for being empty, so a caption stands even when its box has no value.
    writer.write(captionOf(QStringLiteral("lnabiz")) + joiner + txtnabız->text() + u'\t' +
                 captionOf(QStringLiteral("LTansiyon")) + joiner + txtsistol->text() + u'/' +
                 txtdiastol->text() + u'\t' + captionOf(QStringLiteral("lates")) + joiner + txtateş->text() +
                 u'\t' + captionOf(QStringLiteral("LBoy")) + joiner + txtboy->text() + u'\t' +
                 captionOf(QStringLiteral("LKilo")) + joiner + txtkilo->text() + u'\n');
    writer.bare(txtfizikmuayene->toPlainText());
}

// Each pair decides for itself whether it is written, so the order of the calls below is the order
// of the lines in the report.
void FrmExam::eyeLines(ReportWriter& writer) const
{
    const QString right = dilmetni(QStringLiteral("sag"));
    const QString left = dilmetni(QStringLiteral("Sol"));
    const QString joiner = QStringLiteral(" : ");
    // A pair is written when one side is filled, and then with both sides; the right value is
    // padded to 30 characters so the left ones stand in a column.
    const auto pair = [&](const char* caption, const QLineEdit* rightValue, const QLineEdit* leftValue) {
        if (rightValue->text().isEmpty() && leftValue->text().isEmpty())
            return;
        writer.heading();
        writer.write(captionOf(QString::fromUtf8(caption)) + QStringLiteral("\t\t") + right + joiner);
        writer.body();
        // A value of 3 characters gets 27 spaces after it. One of 34 would give -4, which the
        // lower bound turns into no padding.
        writer.write(
            rightValue->text() +
            QString(std::max<qsizetype>(0, rightValueWidth - rightValue->text().size()), QLatin1Char(' ')));
        writer.heading();
        writer.write(u'\t' + left + joiner);
        writer.body();
        writer.write(leftValue->text() + u'\n');
    };
    pair("LGörme", txtgörmesağ, txtgörmesol);
    pair("LTasgörme", txttasgörsağ, txttasgörsol);
    pair("LGözlük", txtgözlüksağ, txtgözlüksol);
    // The heading belongs to the two rows written last, so it tests the same four boxes as they
    // do. It therefore appears only when at least one of those rows follows it.
    const bool keratometry = !txthorizontalsağ->text().isEmpty() || !txthorizontalsol->text().isEmpty() ||
                             !txtverticalsağ->text().isEmpty() || !txtverticalsol->text().isEmpty();
    if (keratometry) {
        writer.heading();
        writer.write(u'\t' + captionOf(QStringLiteral("LKeratometri")) + u'\n');
    }
    pair("LH", txthorizontalsağ, txthorizontalsol);
    pair("LV", txtverticalsağ, txtverticalsol);
}

void FrmExam::riskFactors(ReportWriter& writer) const
{
    const QCheckBox* const boxes[] = {ChkHT, ChkDM, ChkHiperlipemi, Chksigara, Chkstres};
    // Anything but an unticked box counts here, the grey state included. With all five unticked
    // the title is left out too.
    if (std::none_of(std::begin(boxes), std::end(boxes),
                     [](const QCheckBox* box) { return box->checkState() != Qt::Unchecked; }))
        return;
    writer.blockTitle(1, captionOf(QStringLiteral("LRiskFaktörleri")));
    writer.plain();
    // Only ticked boxes are named; a grey one opens the title alone.
    for (const QCheckBox* box : boxes)
        if (box->checkState() == Qt::Checked)
            writer.write(box->text() + u'\n');
}
