// The operation report: eight captioned findings, then the surgical team in three groups.

#include "operations/frmoperation.h"

#include "recordkit/ReportWriter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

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

} // namespace

std::vector<recordkit::ReportBlock> frmoperation::reportBlocks() const
{
    return {{.id = 0, .always = true, .content = [this](recordkit::ReportWriter& writer) { writeReport(writer); }}};
}

void frmoperation::writeReport(recordkit::ReportWriter& writer) const
{
    // Every finding is written, an empty one as its caption and " : " alone; values as typed.
    const std::pair<const char*, const QWidget*> findings[] = {
        {"LHastane", comhastane},   {"Löntanı", txtöntanı}, {"Lanastezişekli", txtanastezişekli},
        {"LAmeliyat", txtameliyat}, {"Lameliyatnotu", txtameliyatnotu}, {"lteshis", txttanı},
        {"LHPTanı", txtHPtanı},     {"Lkomplikasyon", txtkomplikasyon},
    };
    for (const auto& [label, control] : findings)
        writer.titledAsIs(captionOf(QString::fromUtf8(label)), textOf(control));

    // Each group's caption on a line of its own, then its members that hold any text.
    const std::pair<const char*, std::vector<const QLineEdit*>> groups[] = {
        {"LAsistan", {txtasistan1, Txtasistan2, txtasistan3}},
        {"LAnastezist", {txtanastezi1, txtanastezi2}},
        {"LHemşire", {txtHemşire1, txtHemşire2, txtHemşire3}},
    };
    for (const auto& [label, members] : groups) {
        writer.headingLine(captionOf(QString::fromUtf8(label)));
        writer.body();
        for (const QLineEdit* member : members)
            if (!member->text().isEmpty())
                writer.write(member->text() + u"\n"_s);
    }
}
