/*
 * Looks persons up by name in the shared `rsIDCard` recordset and prints their address blocks. A
 * lookup moves that recordset's current record, then copies the fields out, so the result no
 * longer depends on the recordset's position.
 */
#include "wizards/PersonAddress.h"

#include "core/DatabaseHandles.h"
#include "platform/print/Surface.h"

bool PersonAddress::hasSalutationLine() const
{
    return !salutation.trimmed().isEmpty();
}

std::optional<PersonAddress> personAddress(const QString& name)
{
    // DAO's Seek searches by the recordset's current Index, which must therefore be set to the
    // name beforehand.
    rsIDCard.Seek(QStringLiteral("="), dao::Value(name));
    if (rsIDCard.NoMatch())
        return std::nullopt;
    const auto field = [](const char* fieldName) {
        return rsIDCard.Fields(QString::fromLatin1(fieldName)).toString();
    };
    PersonAddress address;
    address.salutation = field("Adressing");
    address.name = field("Name");
    for (const char* line : {"Address1", "Address2", "Address3", "Address4"}) {
        const QString text = field(line).trimmed();
        // Blank lines are dropped, so a filled Address1 and Address3 print without a hole between
        // them.
        if (!text.isEmpty())
            address.lines.append(text);
    }
    return address;
}

QList<PersonAddress> personAddresses(const QStringList& names, QStringList& missing)
{
    QList<PersonAddress> persons;
    for (const QString& name : names) {
        if (std::optional<PersonAddress> address = personAddress(name))
            persons.append(*address);
        else
            missing.append(name);
    }
    return persons;
}

QString printedName(const QString& storedName)
{
    QString name = storedName;
    // Removes every trailing star but none inside: "A*b**" becomes "A*b".
    while (name.endsWith(QLatin1Char('*')))
        name.chop(1);
    return name;
}

void printAddressBlock(printing::Surface& surface, const PersonAddress& address, double left, double top,
                       double nameLeft)
{
    surface.SetCurrentX(left);
    surface.SetCurrentY(top);
    if (address.hasSalutationLine())
        surface.Print(address.salutation + QLatin1Char(','));
    // Only the name is bold; the earlier weight returns for the address lines and for the caller's
    // next measurement.
    const bool bold = surface.FontBold();
    surface.SetFontBold(true);
    surface.SetCurrentX(nameLeft);
    surface.Print(printedName(address.name));
    surface.SetFontBold(bold);
    for (const QString& line : address.lines) {
        surface.SetCurrentX(nameLeft);
        surface.Print(line);
    }
}
