#pragma once

#include "platform/print/FontStyle.h"

#include <QString>
#include <array>

// The invoice layout: the nine items of the printed invoice, each at its place in millimetres
// in its font and colour or left out, the page's size and the distance between invoice lines.
// It lives in the settings store, application "Corvane", section "invoice", as 93 keys: each
// item's ten keys ("<prefix> visible", "top", "left", "fontname", "fontsize", "ForeColor",
// "FontBold", "FontItalic", "FontUnderline", "FontStrikethru"), then "invoice width",
// "invoice height" and "row height". Numbers are written with two decimals and the regional
// decimal separator, flags as "True" or "False".
namespace accounts {

// The items in the order of the section.
enum class InvoiceItem { Address, TaxOffice, TaxNumber, Date, Number, Explanation, Fee, Tax, Total };
inline constexpr int invoiceItemCount = 9;

struct LayoutItem {
    bool visible = true;
    double top = 0;  // millimetres from the top of the page
    double left = 0; // millimetres from the left of the page
    printing::FontStyle font{QStringLiteral("MS Sans Serif"), 8};
    qint32 color = 0; // a Windows colour value
};

struct InvoiceLayout {
    std::array<LayoutItem, invoiceItemCount> items;
    double width = 210;
    double height = 300;
    double rowHeight = 15;

    LayoutItem& operator[](InvoiceItem item) { return items[std::size_t(item)]; }
    const LayoutItem& operator[](InvoiceItem item) const { return items[std::size_t(item)]; }
};

// The key prefix of an item ("adres", "Tax Office", ...).
QString itemPrefix(InvoiceItem item);

// Every item visible at its place in "MS Sans Serif" 8, black, on a 210 x 300 mm page with
// 15 mm rows.
InvoiceLayout defaultInvoiceLayout();
// The stored layout; a key that is missing, or whose value cannot be read, keeps its default.
// A row height that is not above 0 keeps its default, so the lines always move down.
InvoiceLayout readInvoiceLayout();
// Writes all 93 keys in their order.
void writeInvoiceLayout(const InvoiceLayout& layout);

// A length as the section writes it: two decimals, the regional decimal separator.
QString layoutNumber(double value);

} // namespace accounts
