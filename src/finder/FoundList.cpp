/*
 * Fills, totals and prints the lists of found records, and handles the date range and the menu
 * state of the windows that show them. A search passes through findOfferingFeeConversion, its
 * records go to fillFoundList, and foundListPrintout takes the printout from the filled list
 * rather than from the records. What fillFoundList writes, its closing totals row included, is
 * therefore what gets printed. Preview and Print are switched on by showFoundList and off by
 * clearRefusedSearch.
 */
#include "finder/FoundList.h"

#include "core/ProgramVariables.h"
#include "core/TypedNumber.h"
#include "data/FeeConversion.h"
#include "finder/ListWindowMenus.h"
#include "finder/SearchWindowParts.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ColorValue.h"
#include "platform/print/WinColor.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Format.h"
#include "print/ListPrintout.h"
#include "print/ReportPage.h"
#include "windowkit/formuortala.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <cmath>

namespace {

constexpr int diagnosisCellLength = 50;

} // namespace

// Each pass searches afresh, so the records returned after a conversion carry the converted fees.
// The loop ends with the first pass that converts nothing.
QList<FoundExamination> findOfferingFeeConversion(const std::function<QList<FoundExamination>()>& find,
                                                  bool feesListed)
{
    for (;;) {
        QList<FoundExamination> found = find();
        if (!feesListed)
            return found;
        bool converted = false;
        for (const FoundExamination& record : found) {
            if (!isOldFee(record.fee))
                continue;
            // The global ucretmetni carries the fee into the conversion and its outcome back: it
            // is set before the offer and tested again after it.
            ucretmetni = record.fee;
            offerFeeConversion();
            if (!isOldFee(ucretmetni)) {
                converted = true;
                break;
            }
        }
        if (!converted)
            return found;
    }
}

// Headers and cells are added in the same order under the same conditions, so a new column needs
// both, and a cell in the totals row. With record numbers and only a fee, a row reads number,
// date, name, fee; without record numbers the date becomes the item itself and the name moves to
// cell 1.
void fillFoundList(controls::ListView& list, const QList<FoundExamination>& found,
                   const FoundColumns& columns)
{
    list.ClearItems();
    list.ClearColumnHeaders();
    if (columns.recordNumber)
        list.AddColumnHeader(QString(), 10);
    list.AddColumnHeader(dilmetni(QStringLiteral("Tarih")), 1000);
    list.AddColumnHeader(nameColumnHeader(), 1200);
    const std::pair<const QString&, int> optional[] = {
        {columns.doctor, 1200}, {columns.fee, 1200}, {columns.diagnosis, 2000}};
    for (const auto& [header, width] : optional)
        if (!header.isEmpty())
            list.AddColumnHeader(header, width);

    // Rounding after each addition keeps binary remainders from building up: 0.1 + 0.2 gives
    // 0.30000000000000004, which is stored as 0.3. A fee that does not read as a number is still
    // listed but adds nothing.
    double total = 0;
    for (const FoundExamination& record : found) {
        const QString day = basic::shortDateText(record.date);
        controls::ListItem* row = list.AddItem(columns.recordNumber ? QString::number(record.count) : day);
        row->setTag(record.count);
        int cell = 1;
        if (columns.recordNumber)
            row->setSubItems(cell++, day);
        row->setSubItems(cell++, record.name);
        if (!columns.doctor.isEmpty())
            row->setSubItems(cell++, record.doctor);
        if (!columns.fee.isEmpty()) {
            row->setSubItems(cell++, record.fee);
            // A fee is read as it was typed, with either decimal separator.
            if (const std::optional<double> fee = readTypedNumber(record.fee))
                total = std::round((total + *fee) * 100) / 100;
        }
        if (!columns.diagnosis.isEmpty())
            row->setSubItems(cell++, record.diagnosis.left(diagnosisCellLength));
    }
    const QString totalText = dilmetni(QStringLiteral("Toplam"));
    // The label falls in the date column in both layouts. No tag is set on this row, as it stands
    // for no record.
    controls::ListItem* totals = list.AddItem(columns.recordNumber ? QString() : totalText);
    int cell = 1;
    if (columns.recordNumber)
        totals->setSubItems(cell++, totalText);
    totals->setSubItems(cell++, QString::number(found.size()));
    if (!columns.doctor.isEmpty())
        totals->setSubItems(cell++, QString());
    if (!columns.fee.isEmpty())
        totals->setSubItems(cell++, basic::Format(total, QStringLiteral("0.00")));
}

void connectDateRange(QDialog& window, QCheckBox& box, QDateEdit& first, QDateEdit& last,
                      const std::function<void()>& changed)
{
    QObject::connect(&box, &QCheckBox::toggled, &window, [&first, &last, changed](bool on) {
        first.setEnabled(on);
        last.setEnabled(first.isEnabled());
        changed();
    });
    for (QDateEdit* picker : {&first, &last}) {
        picker->setCalendarPopup(true);
        QObject::connect(picker, &QDateEdit::dateChanged, &window, changed);
    }
}

void startDateRange(QDateEdit& first, QDateEdit& last)
{
    // Today is read once, so both ends of the range rest on the same day even around midnight.
    // addMonths keeps to the length of the month: from 31 March it goes to the last day of
    // February.
    const QDate today = basic::Date();
    last.setDate(today);
    first.setDate(today.addMonths(-1));
    first.setEnabled(false);
    last.setEnabled(false);
}

void showFoundList(QDialog& window, QWidget& body, int heightTwips, const ListWindowMenus& menus)
{
    // The height is set before centring, so that the window is centred at its new size.
    body.setFixedHeight(controls::twipsToPixels(heightTwips));
    formuortala(window);
    menus.mnuonizleme->setEnabled(true);
    menus.mnuyazdır->setEnabled(true);
}

void clearRefusedSearch(controls::ListView& list, const ListWindowMenus& menus)
{
    list.ClearItems();
    menus.mnuonizleme->setEnabled(false);
    menus.mnuyazdır->setEnabled(false);
}

ListPrintout foundListPrintout(controls::ListView& list, const ReportSettings& settings,
                               const QLabel& lblsablonno)
{
    ListPrintout page;
    takeListView(page, list);
    // Bold goes to whichever row is last, so the list must still end with its totals row.
    page.lastRowBold = true;
    page.font = {settings.font, printing::colorFromWin(settings.color)};
    page.templateNumber = templateNumber(lblsablonno.text());
    return page;
}
