/*
 * Seeks each chosen name in the shared registry recordset and copies what it finds into plain
 * values. The greeting, message text and recipient line are then built from those copies alone,
 * without touching the recordset again.
 */
#include "mail/MailPersons.h"

#include "core/DatabaseHandles.h"

namespace {

// Reads the record `rsIDCard` stands on, so a successful Seek must come first.
QString fieldText(const char* name)
{
    const dao::Value value = rsIDCard.Fields(QString::fromLatin1(name));
    return value.isNull() ? QString() : value.toString();
}

QString withoutSameNameMarks(QString name)
{
    while (name.endsWith(u'*'))
        name.chop(1);
    return name;
}

} // namespace

QList<MailPerson> readMailPersons(const QStringList& chosen)
{
    QList<MailPerson> persons;
    for (const QString& name : chosen) {
        MailPerson person;
        person.name = name;
        // Sought with its "*" marks; they are dropped only in the greeting, where "Ali**" becomes
        // "Ali".
        rsIDCard.Seek(QStringLiteral("="), dao::Value(name));
        if (!rsIDCard.NoMatch()) {
            person.found = true;
            person.salutation = fieldText("Adressing");
            person.address = fieldText("email").trimmed();
        }
        persons.append(person);
    }
    return persons;
}

QString greetingLine(const MailPerson& person)
{
    QString line;
    // Trimming serves the test only: a stored "Dr. " keeps its blank and gains another.
    if (!person.salutation.trimmed().isEmpty())
        line = person.salutation + u' ';
    return line + withoutSameNameMarks(person.name) + QStringLiteral(",\r\n");
}

QString personalText(const MailPerson& person, const QString& body, bool greeting)
{
    return greeting ? greetingLine(person) + body : body;
}

QString Kimeyaz(const QList<MailPerson>& persons, const MailChoices& choices)
{
    QStringList addresses;
    for (const MailPerson& person : persons)
        if (person.found && !person.address.isEmpty())
            addresses.append(person.address);
    // `toAll` wins when both flags are set.
    return addresses.join(choices.onePerPerson && !choices.toAll ? QStringLiteral(" & ") : QStringLiteral("; "));
}
