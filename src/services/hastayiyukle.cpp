#include "services/hastayiyukle.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Text.h"
#include "services/ExamButtonPicture.h"
#include "services/HiddenLock.h"
#include "services/PatientCard.h"
#include "services/WorkstationSlots.h"
#include "services/yashesapla.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The person's card row, read at once: filling a control runs the card's change handlers,
// which may move the shared recordset.
class CardRow {
public:
    CardRow()
    {
        for (int position = 0; position < rsIDCard.FieldCount(); ++position)
            values_.insert(rsIDCard.FieldName(position).toLower(), rsIDCard.Fields(position));
    }
    dao::Value value(const char* name) const { return values_.value(QString::fromUtf8(name).toLower()); }
    QString text(const char* name) const { return value(name).toString(); }

private:
    QHash<QString, dao::Value> values_;
};

// The birth box: the year when only the year is known, else the date in the short form.
QString birthText(const CardRow& row)
{
    const QString year = row.text("Year of Birth");
    if (!year.isEmpty())
        return year;
    const dao::Value date = row.value("Date of Birth");
    return date.isNull() ? QString() : basic::shortDateText(date.toDate());
}

// The age caption. A birth text that gives no age (neither a year nor a date) shows the
// caption alone rather than the age of whoever was shown before.
QString ageCaption()
{
    const QString caption = dilmetni(QStringLiteral("yasi"));
    if (dogumbilgisi.isEmpty())
        return caption;
    try {
        return caption + QStringLiteral(" :  ") + yashesapla();
    } catch (const basic::RuntimeError&) {
        return caption; // the birth text or the date is no date: no age to show
    }
}

// The stored sex is the position in the sex list; anything that is not a position of it
// leaves the box without a choice.
void selectSex(QComboBox& box, const QString& stored)
{
    bool numeric = false;
    const int index = stored.trimmed().toInt(&numeric);
    box.setCurrentIndex(numeric && index >= 0 && index < box.count() ? index : -1);
}

// A list box takes the text as typed where it can be typed into, else the line of that text,
// or no line when the list lacks it.
void setListText(QComboBox& box, const QString& text)
{
    if (box.isEditable())
        box.setEditText(text);
    else
        box.setCurrentIndex(box.findText(text, Qt::MatchExactly));
}

void fillCard(const PatientCardControls& card, const CardRow& row)
{
    struct TextField {
        const char* field;
        QLineEdit* box;
    };
    struct ListField {
        const char* field;
        QComboBox* box;
    };

    ignoringFailure([&] { selectSex(*card.ComCinsiyet, row.text("Sex")); });
    ignoringFailure([&] { setListText(*card.ComKanGrubu, basic::Trim(row.text("Blood Group"))); });
    ignoringFailure([&] { setListText(*card.comdogumyeri, row.text("Place Of Birth")); });
    ignoringFailure([&] { setListText(*card.ComMeslek, row.text("Profession")); });
    const TextField personal[] = {
        {"Mothers Name", card.TxtAnaAdı}, {"Fathers Name", card.TxtBabaAdı}, {"ID Number", card.TxtKimlikNo},
        {"Address1", card.TxtAdres1},     {"Address2", card.TxtAdres2},      {"Address3", card.TxtAdres3},
        {"Address4", card.TxtAdres4},     {"email", card.TxtMail},           {"Telephone1", card.TxtTelefon1},
        {"Telephone2", card.TxtTelefon2}, {"Mobil", card.TxtMobil},          {"Fax", card.TxtFax},
    };
    for (const TextField& entry : personal)
        ignoringFailure([&] { entry.box->setText(row.text(entry.field)); });
    ignoringFailure([&] { setListText(*card.ComKurum, row.text("Company")); });
    ignoringFailure([&] { card.TxtÇalışan->setText(row.text("Personnel")); });
    ignoringFailure([&] { card.TxtSicil->setText(row.text("Personnel Number")); });
    const ListField lists[] = {{"Job", card.comgorev}, {"Relationship", card.comyakinlik}};
    for (const ListField& entry : lists)
        ignoringFailure([&] { setListText(*entry.box, row.text(entry.field)); });
    ignoringFailure([&] { card.txtnot->setPlainText(row.text("Notes")); });
    const ListField more[] = {{"Adressing", card.ComHitap}, {"Referance", card.ComRefere}};
    for (const ListField& entry : more)
        ignoringFailure([&] { setListText(*entry.box, row.text(entry.field)); });
    ignoringFailure([&] { card.txtfoto->setText(row.text("Photo")); });
    ignoringFailure([&] { card.txtkey->setText(row.text("Key")); });
    // The file number and the payer are emptied first, so a failing read never leaves the
    // previous person's.
    ignoringFailure([&] {
        card.txtdosyano->clear();
        card.txtdosyano->setText(row.text("Option2"));
    });
    ignoringFailure([&] {
        card.txtfinno->clear();
        card.txtfinno->setText(row.text("Option3"));
    });
}

} // namespace

PersonLoading hastayiyukle()
{
    if (PatientCard* card = mainPatientCard())
        return hastayiyukle(*card);
    return PersonLoading::NoName;
}

PersonLoading hastayiyukle(PatientCard& card)
{
    if (hastaadi.isEmpty())
        return PersonLoading::NoName;

    const PatientCardControls& shown = card.cardControls();
    if (isPersonBusyElsewhere(hastaadi)) {
        card.inform(hastaadi + dilmetni(QStringLiteral("msgagdaislem")));
        shown.Txtİsim->setText(shown.TxtEskiİsim->text());
        return PersonLoading::BusyElsewhere;
    }

    rsIDCard.Seek(QStringLiteral("="), dao::Value(hastaadi));
    if (rsIDCard.NoMatch())
        return PersonLoading::NotFound;

    const CardRow row;
    if (!isPersonVisible(row.value("Key"))) {
        shown.Txtİsim->clear();
        return PersonLoading::Hidden;
    }

    const QString name = row.text("Name");
    shown.TxtEskiİsim->setText(name);
    shown.Txtİsim->setText(name);
    shown.Txtyaş->hide();
    shown.TxtDTarihi->setText(birthText(row));
    dogumbilgisi = shown.TxtDTarihi->text();
    hesaptarihi = basic::shortDateText(basic::Date());

    ignoringFailure([&] { shown.txtyaşı->setText(ageCaption()); });
    fillCard(shown, row);
    ignoringFailure([] { writeLoadedPersonToSlot(hastaadi); });
    ignoringFailure([&] { muayeneresmiayarla(card); });
    return PersonLoading::Loaded;
}
