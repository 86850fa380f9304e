// The pregnancy sheet (the pregnancy shown with its control visits) and the summary of every
// pregnancy of the person.

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "pregnancy/FrmGravid.h"
#include "recordkit/ChildGrid.h"
#include "recordkit/RecordCommands.h"
#include "recordkit/ReportWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

QString textOf(const QWidget* control)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control))
        return box->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return {};
}

constexpr int hangingIndent = 3500;
constexpr int rightMargin = 11500;
constexpr int dumpIndent = 200;

} // namespace

void FrmGravid::Yazılar()
{
    composeSheet(*Yazı);
}

void FrmGravid::composeSheet(richtext::RichTextBox& into)
{
    recordkit::ReportWriter writer(*this, into);
    writer.paragraph(solmarj, hangingIndent, rightMargin);
    const auto item = [&](const char* label, const QWidget* value) {
        const QString text = textOf(value);
        if (!text.isEmpty())
            writer.titledAsIs(captionOf(QString::fromUtf8(label)), text);
    };

    writer.heading();
    writer.write(LSAT->text() + QStringLiteral(" : ") + basic::shortDateText(txtSAT->date()) + u'\n');
    item("LAlkol", TxtAlkol);
    item("lilaç", txtilaç);
    item("Lsigara", txtsigara);
    item("Lrontgen", txtrontgen);

    // The obstetric formula on one line.
    bool formula = false;
    for (const auto& [label, value] :
         {std::pair{"LG", txtg}, {"LP", txtp}, {"LY", txty}, {"LA", txta}, {"LC", txtc}})
        if (!value->text().isEmpty()) {
            writer.inLine(captionOf(QString::fromUtf8(label)), value->text());
            formula = true;
        }
    if (formula)
        writer.write(QStringLiteral("\n"));

    // The mother's blood group, then the partner's on the same line.
    writer.heading();
    writer.write(Lkangr->text() + u'\t');
    item("Leşininkangrubu", ComKanGrubu);
    item("LEvliliktarihi", txtevliliktarihi);
    item("Chkakrabaevliliği", txtakrabaevliliği);
    item("lozgecmis", txtözgeçmiş);
    item("lsoygecmis", txtsoygeçmiş);
    if (!ComGebeliksonu->currentText().isEmpty()) {
        writer.heading();
        writer.write(lGebeliksonu->text() + QStringLiteral(" : ") + ComGebeliksonu->currentText() + u'\n');
    }
    if (!POperation->isHidden()) {
        writer.titledAsIs(LTarih1->text(), basic::shortDateText(txtOptarih->date()));
        item("LBebekadı", txtbebekadı);
        item("LNot", txtnot);
    }

    // The control visits, each with its four findings (labelled also when empty).
    const int controls = static_cast<int>(recordkit::childNumbers(*MSGrid1).size());
    if (controls > 0) {
        writer.heading();
        into.SetSelUnderline(true);
        into.SetSelFontSize(reportFont().size + 2);
        writer.write(QStringLiteral("\n\t\n"));
        into.SetSelUnderline(false);
        into.SetSelFontSize(reportFont().size);
        const char* const findings[] = {"sikayet", "fizikmuayene", "Tetkik", "oneri"};
        for (int row = 0; row < controls; ++row) {
            writer.heading();
            writer.write(recordkit::childCell(*MSGrid1, row, 0) + QStringLiteral(". ") +
                         dilmetni(QStringLiteral("kontrol")) + u'\t' +
                         recordkit::childCell(*MSGrid1, row, 1) + u'\t' +
                         recordkit::childCell(*MSGrid1, row, 2) + u'\n');
            for (int finding = 0; finding < 4; ++finding) {
                writer.heading();
                writer.write(QStringLiteral("   ") + dilmetni(QString::fromUtf8(findings[finding])) +
                             QStringLiteral(": "));
                writer.body();
                writer.write(recordkit::childCell(*MSGrid1, row, 3 + finding) + u'\n');
            }
        }
    }
    writer.body();
}

void FrmGravid::mnudöküm_Click()
{
    if (visits().isEmpty())
        return;
    recordkit::dumpToChosenFile(*this, dlgCommonDialog, dilmetni(QStringLiteral("muayenedokumu")), *Yazı,
                                [this] { gebedokumu(); });
}

void FrmGravid::gebedokumu()
{
    recordkit::startDump(*this, *Yazı, dumpIndent);
    const qint64 shown = recordNumber();
    std::vector<qint64> numbers;
    for (const recordkit::VisitList::Entry& entry : visits().entries())
        numbers.push_back(entry.count);
    // Each pregnancy is composed on its own and appended whole.
    richtext::RichTextBox sheet;
    sheet.SetRightMargin(rightMargin);
    for (const qint64 number : numbers) {
        selectVisit(number);
        sheet.SetText(QString());
        recordkit::dumpTyping(*this, sheet, dumpIndent);
        sheet.SetSelBold(reportFont().bold);
        sheet.SetSelText(basic::shortDateText(txttarih->date()) + u'\n');
        composeSheet(sheet);
        sheet.SetSelText(QStringLiteral("    ------------------   \n"));
        recordkit::appendDocument(*Yazı, sheet);
    }
    Yazı->SetRightMargin(rightMargin);
    Yazı->SetSelStart(static_cast<int>(Yazı->Text().size()));
    // Back to the pregnancy shown before, or to what New shows.
    openNewest();
    if (shown != 0)
        selectVisit(shown);
}
