#include "data/schema/PersonalSchema.h"

// The person database: the patient cards, the card's seven value lists, the appointment
// book, and the accounts with their payers and invoices.
namespace schema {
namespace {

// One row per field, in column order.
// clang-format off
constexpr FieldLayout idCardFields[] = {
    text(u"Key", 2),
    textNotEmpty(u"Name", 40),
    date(u"Date of Birth"),
    text(u"Year of Birth", 4),
    text(u"Sex", 15),
    text(u"Blood Group", 10),
    text(u"Place of Birth", 40),
    text(u"Profession", 30),
    text(u"Mothers Name", 25),
    text(u"Fathers Name", 25),
    text(u"Address1", 75),
    text(u"Address2", 75),
    text(u"Address3", 75),
    text(u"Address4", 75),
    text(u"email", 50),
    text(u"Telephone1", 20),
    text(u"Telephone2", 20),
    text(u"Mobil", 20),
    text(u"Fax", 20),
    text(u"Company", 75),
    text(u"Personnel", 40),
    text(u"Personnel Number", 50),
    text(u"Relationship", 20),
    text(u"Job", 30),
    text(u"Notes", 255),
    text(u"Adressing", 20),
    text(u"Referance", 40),
    text(u"ID Number", 75),
    date(u"Option1"),
    text(u"Option2", 50),
    text(u"Option3", 50),
    text(u"Option4", 50),
    text(u"Option5", 50),
    text(u"Photo", 255),
};
// The find list and Previous and Next walk the names in order and leave out hidden persons by
// their mark in "Key": the second index holds both, so those walks read the index alone and
// never the cards' rows.
// "Key" answers the searches for the hidden cards, which ask by the mark alone.
constexpr IndexLayout idCardIndexes[] = {primaryKey(u"Name"), plainIndex(u"NameKey", u"Name;Key"),
                                         plainIndex(u"Key", u"Key")};

// The card's value lists: one field named like the table, which is the key.
constexpr FieldLayout placeOfBirthFields[] = {text(u"Place Of Birth", 40)};
constexpr IndexLayout placeOfBirthIndexes[] = {primaryKey(u"Place Of Birth")};
constexpr FieldLayout professionFields[] = {text(u"Profession", 30)};
constexpr IndexLayout professionIndexes[] = {primaryKey(u"Profession")};
constexpr FieldLayout companyFields[] = {text(u"Company", 30)};
constexpr IndexLayout companyIndexes[] = {primaryKey(u"Company")};
constexpr FieldLayout jobFields[] = {text(u"Job", 30)};
constexpr IndexLayout jobIndexes[] = {primaryKey(u"Job")};
constexpr FieldLayout relationshipFields[] = {text(u"Relationship", 30)};
constexpr IndexLayout relationshipIndexes[] = {primaryKey(u"Relationship")};
constexpr FieldLayout adressingFields[] = {text(u"Adressing", 20)};
constexpr IndexLayout adressingIndexes[] = {primaryKey(u"Adressing")};
constexpr FieldLayout referanceFields[] = {text(u"Referance", 40)};
constexpr IndexLayout referanceIndexes[] = {primaryKey(u"Referance")};

// The appointment book has no index at all.
constexpr FieldLayout appointmentFields[] = {
    text(u"Name", 40),
    date(u"Date"),
    text(u"Time", 10),
    text(u"Explanation", 70),
    text(u"Phone", 20),
    byteField(u"OK"),
};
// The appointment book and the period list read the appointments of their days.
constexpr IndexLayout appointmentIndexes[] = {plainIndex(u"Date", u"Date")};

constexpr FieldLayout accountFields[] = {
    counter(u"ac_num"),
    text(u"name", 25),
    date(u"date"),
    date(u"edittime"),
    text(u"lean", 20),
    text(u"credit", 20),
    text(u"explanation", 50),
    text(u"take_fee", 40),
    longInteger(u"finance_num"),
    longInteger(u"invoice_num"),
};
// A payer's rows are read for its balance, its statement and its invoices; a person's for
// the look-ups of the fee window.
constexpr IndexLayout accountIndexes[] = {
    primaryKey(u"ac_num"),
    plainIndex(u"finance_num", u"finance_num"),
};

constexpr FieldLayout financierFields[] = {
    counter(u"finance_num"),
    textNotEmpty(u"financier", 40),
    text(u"address", 100),
    text(u"telephone", 15),
    text(u"tax_office", 40),
    text(u"tax_number", 40),
    text(u"discount", 10),
};
// Two payers may bear the same name: the name index is not unique.
constexpr IndexLayout financierIndexes[] = {
    primaryKey(u"finance_num"),
    plainIndex(u"PrimaryKey1", u"financier"),
};

constexpr FieldLayout invoiceFields[] = {
    counter(u"invoice_num"),
    longInteger(u"finance_num"),
    date(u"date"),
    date(u"edittime"),
    text(u"document", 15),
};
constexpr IndexLayout invoiceIndexes[] = {
    primaryKey(u"invoice_num"),
    plainIndex(u"finance_num", u"finance_num"),
};
// clang-format on

// The tables in creation order.
constexpr TableLayout tables[] = {
    {u"IDCard", idCardFields, idCardIndexes},
    {u"Place Of Birth", placeOfBirthFields, placeOfBirthIndexes},
    {u"Profession", professionFields, professionIndexes},
    {u"Company", companyFields, companyIndexes},
    {u"Job", jobFields, jobIndexes},
    {u"Relationship", relationshipFields, relationshipIndexes},
    {u"Adressing", adressingFields, adressingIndexes},
    {u"Referance", referanceFields, referanceIndexes},
    {u"Appointment", appointmentFields, appointmentIndexes},
    {u"Account", accountFields, accountIndexes},
    {u"Financier", financierFields, financierIndexes},
    {u"Invoice", invoiceFields, invoiceIndexes},
};

} // namespace

const DatabaseLayout& personalSchema()
{
    static constexpr DatabaseLayout layout{u"Personal.mdb", u";LANGID=0x0409;CP=1252;COUNTRY=0", tables};
    return layout;
}

} // namespace schema
