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
#include "services/WorkstationSlots.h"
#include "services/yashesapla.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <iterator>
#include <span>
#include <vector>

namespace {

// The fields loading reads besides the card's own, in the order `CardRow` holds them.
enum class RowField { Key, Name, YearOfBirth, DateOfBirth, Sex };
constexpr const char* rowFieldNames[] = {"Key", "Name", "Year of Birth", "Date of Birth", "Sex"};
constexpr size_t rowFieldCount = std::size(rowFieldNames);

// The names of the fields `CardRow` reads, made once: the row fields, then the card fields.
const std::vector<QString>& cardRowFieldNames()
{
    static const std::vector<QString> names = [] {
        std::vector<QString> all;
        for (const char* name : rowFieldNames)
            all.push_back(QString::fromUtf8(name));
        for (const CardField& field : cardFields())
            all.push_back(QString::fromUtf8(field.field));
        return all;
    }();
    return names;
}

// The fields of the person's card row that loading shows, read at once: filling a control runs
// the card's change handlers, which may move the shared recordset.
class CardRow {
public:
    CardRow()
    {
        const std::vector<QString>& names = cardRowFieldNames();
        values_.reserve(names.size());
        for (const QString& name : names)
            values_.push_back(rsIDCard.Fields(name));
    }
    const dao::Value& value(RowField field) const { return values_[size_t(field)]; }
    QString text(RowField field) const { return value(field).toString(); }
    // The value of the card field at `position` in cardFields().
    QString cardText(size_t position) const { return values_[rowFieldCount + position].toString(); }

private:
    std::vector<dao::Value> values_;
};

// The birth box: the year when only the year is known, else the date in the short form.
QString birthText(const CardRow& row)
{
    const QString year = row.text(RowField::YearOfBirth);
    if (!year.isEmpty())
        return year;
    const dao::Value date = row.value(RowField::DateOfBirth);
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
    ignoringFailure([&] { selectSex(*card.ComCinsiyet, row.text(RowField::Sex)); });
    const std::span<const CardField> fields = cardFields();
    for (size_t i = 0; i < fields.size(); ++i)
        ignoringFailure([&] { showCardField(card, fields[i], row.cardText(i)); });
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
    if (!isPersonVisible(row.value(RowField::Key))) {
        shown.Txtİsim->clear();
        return PersonLoading::Hidden;
    }

    {
        const CommandRuleHold rule(card);
        const QString name = row.text(RowField::Name);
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
