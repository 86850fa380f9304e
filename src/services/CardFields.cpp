/*
 * Drives the patient card's boxes from one table that pairs a database field with a pointer to a
 * member of the card. Reading, showing and clearing take the kind of control from the variant and
 * choose the matching widget call, so another box of a known kind needs only another table row.
 * Storing walks the table in order and reads each box through cardFieldText.
 */
#include "services/CardFields.h"

#include "data/schema/PersonalSchema.h"
#include "platform/controls/ShownText.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/runtime/Text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using Card = PatientCardControls;

// clang-format off
const CardField fields[] = {
    {"Blood Group", &Card::ComKanGrubu, true},
    {"Place of Birth", &Card::comdogumyeri},
    {"Profession", &Card::ComMeslek},
    {"Mothers Name", &Card::TxtAnaAdı},
    {"Fathers Name", &Card::TxtBabaAdı},
    {"ID Number", &Card::TxtKimlikNo},
    {"Address1", &Card::TxtAdres1},
    {"Address2", &Card::TxtAdres2},
    {"Address3", &Card::TxtAdres3},
    {"Address4", &Card::TxtAdres4},
    {"email", &Card::TxtMail},
    {"Telephone1", &Card::TxtTelefon1},
    {"Telephone2", &Card::TxtTelefon2},
    {"Mobil", &Card::TxtMobil},
    {"Fax", &Card::TxtFax},
    {"Company", &Card::ComKurum},
    {"Personnel", &Card::TxtÇalışan},
    {"Personnel Number", &Card::TxtSicil},
    {"Job", &Card::comgorev},
    {"Relationship", &Card::comyakinlik},
    {"Notes", &Card::txtnot},
    {"Adressing", &Card::ComHitap},
    {"Referance", &Card::ComRefere},
    {"Photo", &Card::txtfoto},
    {"Key", &Card::txtkey},
    {"Option2", &Card::txtdosyano},
    {"Option3", &Card::txtfinno},
};
// clang-format on

template <typename... Kinds>
struct Overloaded : Kinds... {
    using Kinds::operator()...;
};
// Said, not left to the aggregate's own deduction, which Clang before 17 does not make.
template <typename... Kinds>
Overloaded(Kinds...) -> Overloaded<Kinds...>;

// One overload for each kind of control; the visit in cardFieldText chooses by the member's type,
// so a kind added to CardField::Control needs its own overload or the visit does not compile.
QString controlText(const QLineEdit& box)
{
    return box.text();
}
QString controlText(const QComboBox& box)
{
    return box.currentText();
}
QString controlText(const QPlainTextEdit& box)
{
    return box.toPlainText();
}

} // namespace

std::span<const CardField> cardFields()
{
    // The table has static storage, so the span stays valid for the whole run of the program.
    return fields;
}

int cardFieldSize(QStringView name)
{
    // The lookup results are used directly, so `name` must be a field that the schema's "IDCard"
    // table has.
    return schema::personalSchema().table(u"IDCard")->field(name)->size;
}

QString cardFieldText(const PatientCardControls& card, const CardField& field)
{
    // The member pointer yields the card's widget pointer, which is dereferenced at once: the
    // card's controls must exist before the call.
    return std::visit([&card](auto member) { return controlText(*(card.*member)); }, field.control);
}

void showCardField(const PatientCardControls& card, const CardField& field, const QString& text)
{
    // In the table only "Blood Group" asks for trimming. On a fixed list the search below is
    // exact, so a stored "A+ " would miss the line "A+" and leave the box without a selection.
    const QString shown = field.trimmedWhenShown ? basic::Trim(text) : text;
    std::visit(Overloaded{
                   [&](QLineEdit* Card::*member) { controls::showText(*(card.*member), shown); },
                   [&](QPlainTextEdit* Card::*member) { controls::showPlainText(*(card.*member), shown); },
                   [&](QComboBox* Card::*member) {
                       QComboBox& box = *(card.*member);
                       if (box.isEditable())
                           controls::showEditText(box, shown);
                       else
                           box.setCurrentIndex(box.findText(shown, Qt::MatchExactly));
                   },
               },
               field.control);
}

void clearCardField(const PatientCardControls& card, const CardField& field)
{
    // A combo box needs both calls: with the index already at -1, setting it again changes nothing
    // and typed text would remain. On a box that cannot be typed into, clearEditText has no
    // effect.
    std::visit(Overloaded{
                   [&](QLineEdit* Card::*member) { (card.*member)->clear(); },
                   [&](QPlainTextEdit* Card::*member) { (card.*member)->clear(); },
                   [&](QComboBox* Card::*member) {
                       (card.*member)->setCurrentIndex(-1);
                       (card.*member)->clearEditText();
                   },
               },
               field.control);
}

void storeCardFields(const PatientCardControls& card, dao::Recordset& row)
{
    for (const CardField& field : fields) {
        const QString name = QString::fromUtf8(field.field);
        QString text = cardFieldText(card, field);
        // For a field of size 10, a list line of 14 characters is stored as its first 10; the
        // other kinds of box are stored uncut.
        if (std::holds_alternative<QComboBox * Card::*>(field.control))
            text = text.left(cardFieldSize(name));
        row.SetField(name, dao::Value(text));
    }
}
