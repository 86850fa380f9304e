/*
 * Loads and saves the look of the printed invoice as texts in the registry. Reading starts from
 * the built-in defaults and replaces a value only where a usable one is stored, so a missing or
 * damaged key costs just that one setting. Writing stores every value, the untouched defaults
 * included. Both directions build their keys from the same item prefixes and words, which have to
 * stay in step.
 */
#include "accounts/InvoiceLayout.h"

#include "platform/runtime/RegionalSettings.h"
#include "platform/settings/Registry.h"
#include "recordkit/FeeText.h"

using namespace Qt::StringLiterals;

namespace accounts {

namespace {

const QString application = u"Corvane"_s;
const QString section = u"invoice"_s;

struct ItemDefault {
    const char16_t* prefix;
    double top;
    double left;
};
// The position in this table is the numeric value of InvoiceItem, so the entries must follow the
// order of that enum. The prefixes are part of the stored keys: changing one would leave the
// settings saved under it unread.
constexpr ItemDefault itemDefaults[invoiceItemCount] = {
    {u"adres", 12, 12},  {u"Tax Office", 39, 12},   {u"Tax Number", 51, 12},
    {u"date", 12, 150},  {u"number", 75, 18},       {u"explanation", 75, 42},
    {u"fee", 75, 150},   {u"tax", 210, 150},        {u"total", 240, 150},
};

QString stored(const QString& key)
{
    return registry::GetSetting(application, section, key);
}

// `value` must hold its default on entry, as it is left alone when the stored text is no number.
void readNumber(const QString& key, double& value)
{
    if (const std::optional<double> read = readTypedNumber(stored(key)))
        value = *read;
}

// Any text other than the two words, in either letter case, leaves the flag as it was.
void readFlag(const QString& key, bool& value)
{
    const QString text = stored(key);
    if (text.compare(u"True"_s, Qt::CaseInsensitive) == 0)
        value = true;
    else if (text.compare(u"False"_s, Qt::CaseInsensitive) == 0)
        value = false;
}

QString flagText(bool on)
{
    return on ? u"True"_s : u"False"_s;
}

// A font size as written: decimals only where the size has them.
QString sizeText(double points)
{
    QString text = QString::number(points, 'f', 2);
    // 10.5 is written "10.50" and cut to "10.5"; 10 goes from "10.00" to "10". The test for the
    // point stops the loop there, before the zero of the 10 itself is lost.
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text.replace(u'.', basic::regionalSettings().decimalSeparator);
}

} // namespace

QString itemPrefix(InvoiceItem item)
{
    return QString::fromUtf16(itemDefaults[std::size_t(item)].prefix);
}

QString layoutNumber(double value)
{
    return QString::number(value, 'f', 2).replace(u'.', basic::regionalSettings().decimalSeparator);
}

InvoiceLayout defaultInvoiceLayout()
{
    InvoiceLayout layout;
    for (int i = 0; i < invoiceItemCount; ++i) {
        layout.items[std::size_t(i)].top = itemDefaults[i].top;
        layout.items[std::size_t(i)].left = itemDefaults[i].left;
    }
    return layout;
}

InvoiceLayout readInvoiceLayout()
{
    InvoiceLayout layout = defaultInvoiceLayout();
    for (int i = 0; i < invoiceItemCount; ++i) {
        LayoutItem& item = layout.items[std::size_t(i)];
        // The blank belongs to the key, as in "adres top".
        const QString prefix = itemPrefix(InvoiceItem(i)) + u' ';
        readFlag(prefix + u"visible"_s, item.visible);
        readNumber(prefix + u"top"_s, item.top);
        readNumber(prefix + u"left"_s, item.left);
        const QString font = stored(prefix + u"fontname"_s);
        if (!font.isEmpty())
            item.font.name = font;
        readNumber(prefix + u"fontsize"_s, item.font.size);
        // A stored 0 is a valid colour, and toInt also returns 0 on failure, so only the flag
        // tells the two apart.
        bool colourRead = false;
        const qint32 colour = stored(prefix + u"ForeColor"_s).toInt(&colourRead);
        if (colourRead)
            item.color = colour;
        readFlag(prefix + u"FontBold"_s, item.font.bold);
        readFlag(prefix + u"FontItalic"_s, item.font.italic);
        readFlag(prefix + u"FontUnderline"_s, item.font.underline);
        readFlag(prefix + u"FontStrikethru"_s, item.font.strikethru);
    }
    readNumber(u"invoice width"_s, layout.width);
    readNumber(u"invoice height"_s, layout.height);
    // The row height is read into a copy because it must be above 0; a stored zero or negative
    // number leaves the default in place.
    double rowHeight = layout.rowHeight;
    readNumber(u"row height"_s, rowHeight);
    if (rowHeight > 0)
        layout.rowHeight = rowHeight;
    return layout;
}

void writeInvoiceLayout(const InvoiceLayout& layout)
{
    for (int i = 0; i < invoiceItemCount; ++i) {
        const LayoutItem& item = layout.items[std::size_t(i)];
        const QString prefix = itemPrefix(InvoiceItem(i)) + u' ';
        // These words must match those in readInvoiceLayout, or a saved value would not be found
        // again.
        const std::pair<QString, QString> keys[] = {
            {u"visible"_s, flagText(item.visible)},
            {u"top"_s, layoutNumber(item.top)},
            {u"left"_s, layoutNumber(item.left)},
            {u"fontname"_s, item.font.name},
            {u"fontsize"_s, sizeText(item.font.size)},
            {u"ForeColor"_s, QString::number(item.color)},
            {u"FontBold"_s, flagText(item.font.bold)},
            {u"FontItalic"_s, flagText(item.font.italic)},
            {u"FontUnderline"_s, flagText(item.font.underline)},
            {u"FontStrikethru"_s, flagText(item.font.strikethru)},
        };
        for (const auto& [word, value] : keys)
            registry::SaveSetting(application, section, prefix + word, value);
    }
    registry::SaveSetting(application, section, u"invoice width"_s, layoutNumber(layout.width));
    registry::SaveSetting(application, section, u"invoice height"_s, layoutNumber(layout.height));
    registry::SaveSetting(application, section, u"row height"_s, layoutNumber(layout.rowHeight));
}

} // namespace accounts
