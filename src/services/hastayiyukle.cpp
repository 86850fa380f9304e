#include "app/Hastayiyukle.h"

#include "app/GizliHastaKilidi.h"
#include "app/IgnoringFailure.h"
#include "app/MuayeneResmi.h"
#include "app/ProgramVariables.h"
#include "app/WorkstationSlots.h"
#include "app/YasHesapla.h"
#include "data/DatabaseHandles.h"
#include "lang/Dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Text.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"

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
    } catch (...) {
        return caption;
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

void fillCard(FrmMain& main, const CardRow& row)
{
    struct TextField {
        const char* field;
        QLineEdit* box;
    };
    struct ListField {
        const char* field;
        QComboBox* box;
    };

    ignoringFailure([&] { selectSex(*main.ComCinsiyet, row.text("Sex")); });
    ignoringFailure([&] { setListText(*main.ComKanGrubu, basic::Trim(row.text("Blood Group"))); });
    ignoringFailure([&] { setListText(*main.comdogumyeri, row.text("Place Of Birth")); });
    ignoringFailure([&] { setListText(*main.ComMeslek, row.text("Profession")); });
    const TextField personal[] = {
        {"Mothers Name", main.TxtAnaAdı}, {"Fathers Name", main.TxtBabaAdı}, {"ID Number", main.TxtKimlikNo},
        {"Address1", main.TxtAdres1},     {"Address2", main.TxtAdres2},      {"Address3", main.TxtAdres3},
        {"Address4", main.TxtAdres4},     {"email", main.TxtMail},           {"Telephone1", main.TxtTelefon1},
        {"Telephone2", main.TxtTelefon2}, {"Mobil", main.TxtMobil},          {"Fax", main.TxtFax},
    };
    for (const TextField& entry : personal)
        ignoringFailure([&] { entry.box->setText(row.text(entry.field)); });
    ignoringFailure([&] { setListText(*main.ComKurum, row.text("Company")); });
    ignoringFailure([&] { main.TxtÇalışan->setText(row.text("Personnel")); });
    ignoringFailure([&] { main.TxtSicil->setText(row.text("Personnel Number")); });
    const ListField lists[] = {{"Job", main.comgorev}, {"Relationship", main.comyakinlik}};
    for (const ListField& entry : lists)
        ignoringFailure([&] { setListText(*entry.box, row.text(entry.field)); });
    ignoringFailure([&] { main.txtnot->setPlainText(row.text("Notes")); });
    const ListField more[] = {{"Adressing", main.ComHitap}, {"Referance", main.ComRefere}};
    for (const ListField& entry : more)
        ignoringFailure([&] { setListText(*entry.box, row.text(entry.field)); });
    ignoringFailure([&] { main.txtfoto->setText(row.text("Photo")); });
    ignoringFailure([&] { main.txtkey->setText(row.text("Key")); });
    // The file number and the payer are emptied first, so a failing read never leaves the
    // previous person's.
    ignoringFailure([&] {
        main.txtdosyano->clear();
        main.txtdosyano->setText(row.text("Option2"));
    });
    ignoringFailure([&] {
        main.txtfinno->clear();
        main.txtfinno->setText(row.text("Option3"));
    });
}

} // namespace

void hastayiyukle()
{
    hastayiyukle(ui::Windows::get<FrmMain>());
}

void hastayiyukle(FrmMain& main)
{
    if (hastaadi.isEmpty())
        return;

    if (isPersonBusyElsewhere(hastaadi)) {
        ui::MsgBox(hastaadi + dilmetni(QStringLiteral("msgagdaislem")), ui::vbInformation,
                   main.windowTitle());
        main.Txtİsim->setText(main.TxtEskiİsim->text());
        return;
    }

    rsIDCard.Seek(QStringLiteral("="), dao::Value(hastaadi));
    if (rsIDCard.NoMatch())
        return;

    const CardRow row;
    if (!kisigorunur(row.value("Key"))) {
        main.Txtİsim->clear();
        return;
    }

    const QString name = row.text("Name");
    main.TxtEskiİsim->setText(name);
    main.Txtİsim->setText(name);
    main.Txtyaş->hide();
    main.TxtDTarihi->setText(birthText(row));
    dogumbilgisi = main.TxtDTarihi->text();
    hesaptarihi = basic::shortDateText(basic::Date());

    ignoringFailure([&] { main.txtyaşı->setText(ageCaption()); });
    fillCard(main, row);
    ignoringFailure([] { writeLoadedPersonToSlot(hastaadi); });
    ignoringFailure([&] { muayeneresmiayarla(main); });
}
