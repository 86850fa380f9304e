#include "services/hastayiyukle.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ShownText.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Text.h"
#include "services/CardFields.h"
#include "services/ExamButtonPicture.h"
#include "services/HiddenLock.h"
#include "services/PatientCard.h"
#include "services/PersonCardRow.h"
#include "services/WorkstationNames.h"
#include "services/WorkstationSlots.h"
#include "services/yashesapla.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <span>

namespace {

using Field = PersonCardRow::Field;

// The birth box: the year when only the year is known, else the date in the short form.
QString birthText(const PersonCardRow& row)
{
    const QString year = row.text(Field::YearOfBirth);
    if (!year.isEmpty())
        return year;
    const dao::Value date = row.value(Field::DateOfBirth);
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

// The row is read at once (`PersonCardRow`), so no field's read can fail and leave the previous
// person's text in its box.
void fillCard(const PatientCardControls& card, const PersonCardRow& row)
{
    ignoringFailure([&] { selectSex(*card.ComCinsiyet, row.text(Field::Sex)); });
    const std::span<const CardField> fields = cardFields();
    for (size_t i = 0; i < fields.size(); ++i)
        ignoringFailure([&] { showCardField(card, fields[i], row.cardText(i)); });
}

// Loading's busy test (a message, the name box back to the person loaded before): true when
// `hastaadi` is refused.
bool refusedAsBusy(PatientCard& card)
{
    const std::optional<SlotHolder> holder = personHolderElsewhere(hastaadi);
    if (!holder)
        return false;
    const PatientCardControls& shown = card.cardControls();
    // The refusal names the workstation that has the person open, so the desk can go and ask.
    card.inform(hastaadi + dilmetni(QStringLiteral("msgagdaislem")) + QStringLiteral("\r\n") +
                dilmetni(QStringLiteral("msgkisiyitutanistasyon")).arg(workstationText(*holder)));
    shown.Txtİsim->setText(shown.TxtEskiİsim->text());
    return true;
}

// Loading from the person's card row on: the hidden test, the card, the slot and the picture.
PersonLoading showPerson(PatientCard& card, const PersonCardRow& row)
{
    const PatientCardControls& shown = card.cardControls();
    if (!isPersonVisible(row.value(Field::Key))) {
        shown.Txtİsim->clear();
        return PersonLoading::Hidden;
    }

    {
        const CommandRuleHold rule(card);
        const QString name = row.text(Field::Name);
        controls::showText(*shown.TxtEskiİsim, name);
        controls::showText(*shown.Txtİsim, name);
        shown.Txtyaş->hide();
        controls::showText(*shown.TxtDTarihi, birthText(row));
        dogumbilgisi = shown.TxtDTarihi->text();
        hesaptarihi = basic::shortDateText(basic::Date());

        ignoringFailure([&] { shown.txtyaşı->setText(ageCaption()); });
        fillCard(shown, row);
    }
    ignoringFailure([] { writeLoadedPersonToSlot(hastaadi); });
    ignoringFailure([&] { muayeneresmiayarla(card); });
    return PersonLoading::Loaded;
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
    if (refusedAsBusy(card))
        return PersonLoading::BusyElsewhere;
    rsIDCard.Seek(QStringLiteral("="), dao::Value(hastaadi));
    if (rsIDCard.NoMatch())
        return PersonLoading::NotFound;
    return showPerson(card, PersonCardRow(rsIDCard));
}

PersonLoading hastayiyukle(PatientCard& card, const PersonCardRow& row)
{
    if (hastaadi.isEmpty())
        return PersonLoading::NoName;
    if (refusedAsBusy(card))
        return PersonLoading::BusyElsewhere;
    return showPerson(card, row);
}
