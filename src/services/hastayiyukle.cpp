#include "services/hastayiyukle.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Text.h"
#include "services/CardFields.h"
#include "services/ExamButtonPicture.h"
#include "services/HiddenLock.h"
#include "services/PatientCard.h"
#include "services/WorkstationSlots.h"
#include "services/yashesapla.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <string_view>
#include <unordered_map>

namespace {

// The fields of the person's card row that loading shows, read at once: filling a control runs
// the card's change handlers, which may move the shared recordset.
class CardRow {
public:
    CardRow()
    {
        for (const char* name : {"Key", "Name", "Year of Birth", "Date of Birth", "Sex"})
            read(name);
        for (const CardField& field : cardFields())
            read(field.field);
    }
    // A field read above, under the same spelling.
    dao::Value value(const char* name) const
    {
        const auto found = values_.find(name);
        Q_ASSERT_X(found != values_.end(), "CardRow", name);
        return found == values_.end() ? dao::Value() : found->second;
    }
    QString text(const char* name) const { return value(name).toString(); }

private:
    void read(const char* name) { values_.emplace(name, rsIDCard.Fields(QString::fromUtf8(name))); }
    std::unordered_map<std::string_view, dao::Value> values_;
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

// The row is read at once (`CardRow`), so no field's read can fail and leave the previous
// person's text in its box.
void fillCard(const PatientCardControls& card, const CardRow& row)
{
    ignoringFailure([&] { selectSex(*card.ComCinsiyet, row.text("Sex")); });
    for (const CardField& field : cardFields())
        ignoringFailure([&] { showCardField(card, field, row.text(field.field)); });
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
