#pragma once

#include "core/DatabaseHandles.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/EditorAnswers.h"
#include "support/windows/PdfText.h"

#include <QAction>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

// What the tests of the record windows built alike on the record-window kit share (the
// operation and pathology windows): the window opened for the card's person, the fields of a
// stored row, the person's row of the visit index, the report composed into `Yazı` as text,
// the printout read back from PDF, and the cases every such window goes through: the index
// row after save, re-date and delete, and the summary of all records after unsaved entries
// are settled.
namespace recordtest {

// Opens the window for a person whose card is stored, as the main window's command does.
template <class Window> Window& openFor(const QString& person)
{
    servicestest::ensureCard(person);
    Window& window = ui::Windows::get<Window>();
    window.lblisim->setText(person);
    return window;
}

// A rich-text box's text with its paragraphs ended by line feeds, as the reports write them
// (the box reads them back as CR LF).
inline QString composed(const richtext::RichTextBox& box)
{
    return box.Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A field of the stored row of a record number, or "<none>" when no row has it.
inline QString storedField(dao::Recordset& table, qint64 count, const QString& field)
{
    table.Seek(QStringLiteral("="), dao::Value(count));
    return table.NoMatch() ? QStringLiteral("<none>") : table.Fields(field).toString();
}

// The numbers and the last date of a row of the visit index.
struct VisitRow {
    QString numbers;
    QDate last;
};

inline std::optional<VisitRow> visitRow(const QString& key)
{
    rsVisit.Seek(QStringLiteral("="), dao::Value(key));
    if (rsVisit.NoMatch())
        return std::nullopt;
    return VisitRow{rsVisit.Fields(QStringLiteral("Visit Numbers")).toString(),
                    rsVisit.Fields(QStringLiteral("Last Visit Date")).toDate()};
}

// Prints the window's report through its Print item into a PDF file of the program folder,
// the record shown left unsaved, and reads the file's text back. Empty when no file came.
template <class Window> QString printedText(Window& window, const QString& fileName)
{
    const QString file = QDir(testsupport::programFolder()).filePath(fileName);
    QFile::remove(file);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    ui::testing::answerMessageBox(ui::vbNo); // print without saving
    window.menuItem(QStringLiteral("mnuyazdır"))->trigger();
    return QFile::exists(file) ? windowtest::pdfText(file) : QString();
}

// How one window takes part in the shared cases.
struct RecordCase {
    // The person's key in the visit index: section and person.
    QString indexKey;
    // The date list of the window.
    QListWidget* dates = nullptr;
    // The item of the summary of all the person's records.
    QString summaryItem;
    // Gives the record shown the text of its main finding.
    std::function<void(const QString&)> writeFinding;
    // How the summary shows a record of a finding's text.
    std::function<QString(const QString&)> summaryLine;
    // Changes the record shown in a field other than its finding, and reads that field of a
    // stored row.
    std::function<void(const QString&)> writeOther;
    std::function<QString(qint64)> storedOther;
    // Whether two records of one day may stand side by side.
    bool severalADay = false;
};

// The index row after a save, a second record, a re-date and the delete of both.
template <class Window> void visitRowFollowsSaveRedateAndDelete(Window& window, const RecordCase& c, QDate today)
{
    c.writeFinding(QStringLiteral("Birinci"));
    window.txttarih->setDate(today.addDays(-10));
    ASSERT_TRUE(window.saveCommand());
    const qint64 first = window.recordNumber();
    auto row = visitRow(c.indexKey);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->numbers, QString::number(first) + u';');
    EXPECT_EQ(row->last, today.addDays(-10));
    EXPECT_EQ(c.dates->count(), 1);
    EXPECT_TRUE(window.commandEnabled(c.summaryItem));

    // A second record, of the same day where several a day are kept, else an earlier one.
    window.newCommand();
    c.writeFinding(QStringLiteral("İkinci"));
    window.txttarih->setDate(today.addDays(c.severalADay ? -10 : -20));
    ASSERT_TRUE(window.saveCommand());
    const qint64 second = window.recordNumber();
    EXPECT_NE(second, first);
    ASSERT_EQ(c.dates->count(), 2);
    if (!c.severalADay) {
        EXPECT_EQ(c.dates->item(0)->data(Qt::UserRole).toLongLong(), second) << "listed by date";
    }

    // Re-dated to a later day: the index row's last date follows.
    window.txttarih->setDate(today.addDays(-2));
    c.writeOther(QStringLiteral("Yeni tarih"));
    ASSERT_TRUE(window.saveCommand());
    row = visitRow(c.indexKey);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->numbers, QString::number(first) + u';' + QString::number(second) + u';');
    EXPECT_EQ(row->last, today.addDays(-2));

    // Both deleted: the row goes and the summary is no longer offered.
    for (const qint64 number : {second, first}) {
        ASSERT_TRUE(window.selectVisit(number));
        ui::testing::answerMessageBox(ui::vbYes);
        window.menuItem(QStringLiteral("mnusil"))->trigger();
        EXPECT_TRUE(c.storedOther(number) == QStringLiteral("<none>")) << number;
    }
    EXPECT_FALSE(visitRow(c.indexKey));
    EXPECT_EQ(c.dates->count(), 0);
    EXPECT_FALSE(window.commandEnabled(c.summaryItem));
    EXPECT_EQ(window.txttarih->date(), today);
}

// The summary of two records, asked for while the record shown has an unsaved change: the
// change is asked about and saved first, every record is summarised in date order under the
// person's name, and the window shows the record it showed before.
template <class Window>
void summaryListsEveryRecordAfterUnsavedEntriesAreSettled(Window& window, const RecordCase& c, QDate today,
                                                          const QString& person)
{
    c.writeFinding(QStringLiteral("Birinci kayıt"));
    window.txttarih->setDate(today.addDays(-30));
    ASSERT_TRUE(window.saveCommand());
    window.newCommand();
    c.writeFinding(QStringLiteral("İkinci kayıt"));
    window.txttarih->setDate(today.addDays(-5));
    ASSERT_TRUE(window.saveCommand());
    const qint64 shown = window.recordNumber();
    c.writeOther(QStringLiteral("Eklendi"));
    bool asked = false;
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest&) {
        asked = true;
        return ui::vbYes;
    });
    windowtest::EditorSeen seen;
    ui::testing::answerModal<FrmWrite>([&seen](FrmWrite& editor) {
        seen.caption = editor.windowTitle();
        seen.text = editor.rtfText->Text();
        editor.close();
    });
    ui::testing::answerMessageBox(ui::vbNo); // the editor's question about its unsaved summary
    window.menuItem(c.summaryItem)->trigger();

    EXPECT_TRUE(asked);
    EXPECT_EQ(c.storedOther(shown), QStringLiteral("Eklendi"));
    EXPECT_TRUE(seen.caption.endsWith(QStringLiteral("..."))) << seen.caption.toStdString();
    const qsizetype name = seen.text.indexOf(person);
    const qsizetype first = seen.text.indexOf(c.summaryLine(QStringLiteral("Birinci kayıt")));
    const qsizetype second = seen.text.indexOf(c.summaryLine(QStringLiteral("İkinci kayıt")));
    EXPECT_TRUE(name >= 0 && first > name && second > first) << seen.text.toStdString();
    EXPECT_EQ(seen.text.count(QStringLiteral("------------------")), 2);
    EXPECT_EQ(window.recordNumber(), shown) << "the window shows the record it showed before";
}

} // namespace recordtest
