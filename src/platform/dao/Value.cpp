/*
 * Holds one field value as a kind plus an integer, a real or a text, and converts it between those
 * kinds. Dates are integers too: milliseconds counted from Julian day 0, split into day and time
 * by dayOfRaw and built by rawOfDateTime or rawOfDaySerial. The to... readers are lenient and give
 * 0 or an invalid date for a text they cannot read. convertForField is the strict way in: it
 * builds on those readers but raises an error when a value does not fit the field's type.
 */
#include "platform/dao/Value.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/ValueDay.h"

#include <cmath>
#include <limits>

namespace dao {

namespace {

constexpr qint64 msPerDay = 86400000;

// Day serials count from 30 December 1899, so 1 January 1900 is serial 2. Raw dates count from
// Julian day 0, and this offset is what joins the two scales.
qint64 julianDayOfSerialZero()
{
    static const qint64 day = QDate(1899, 12, 30).toJulianDay();
    return day;
}

// The Julian day of a raw date (rounded down for the milliseconds before day 0).
qint64 dayOfRaw(qint64 raw)
{
    // Plain division rounds towards zero, which would put raw -1 in day 0. Here it gives -((1 +
    // 86399999) / 86400000) = -1, so the time left after subtracting the day is never negative.
    return raw >= 0 ? raw / msPerDay : -((-raw + msPerDay - 1) / msPerDay);
}

qint64 rawOfDateTime(const QDate& day, const QTime& time)
{
    // An invalid time counts as midnight.
    return day.toJulianDay() * msPerDay + (time.isValid() ? time.msecsSinceStartOfDay() : 0);
}

// The dates a field holds, as raw values: 1 January 100 to the last millisecond of 9999.
qint64 firstStorableRaw()
{
    static const qint64 raw = QDate(100, 1, 1).toJulianDay() * msPerDay;
    return raw;
}

qint64 lastStorableRaw()
{
    // The start of the following day less one millisecond, so every moment of 31 December 9999 is
    // inside the range.
    static const qint64 raw = (QDate(9999, 12, 31).toJulianDay() + 1) * msPerDay - 1;
    return raw;
}

// The raw date of a day serial, or false for a number that is no storable date. The range is
// tested before any conversion to an integer, which would overflow for large numbers.
bool rawOfDaySerial(double serial, qint64& raw)
{
    const double whole = std::trunc(serial);
    if (!std::isfinite(serial) || whole < double(firstStorableRaw() / msPerDay - julianDayOfSerialZero()) ||
        whole > double(lastStorableRaw() / msPerDay - julianDayOfSerialZero()))
        return false;
    // The fraction is a time of day that runs forwards even for negative serials: -1.25 is day -1
    // (29 December 1899) at 06:00, not six hours before that day. toDaySerial writes the same
    // form.
    const double fraction = std::fabs(serial - whole);
    const qint64 day = julianDayOfSerialZero() + static_cast<qint64>(whole);
    raw = day * msPerDay + static_cast<qint64>(std::llround(fraction * msPerDay));
    // Tested again because rounding can carry a fraction just below 1 into the next day, which
    // after 31 December 9999 lies outside the range.
    return raw >= firstStorableRaw() && raw <= lastStorableRaw();
}

// Rounds half to even, as the engine rounds a number stored into an integer field.
double roundHalfEven(double number)
{
    // Follows the current floating-point rounding mode, which by default takes ties to the even
    // number: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(number);
}

bool parseNumber(const QString& text, double& number)
{
    bool ok = false;
    number = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(number);
}

Value integerValue(DataType type, double number)
{
    // Rounding comes before the range test, so for a Byte 255.4 is accepted as 255 while 255.5
    // becomes 256 and overflows.
    const double rounded = roundHalfEven(number);
    qint64 low = std::numeric_limits<qint32>::min(), high = std::numeric_limits<qint32>::max();
    if (type == DataType::Byte)
        low = 0, high = 255;
    else if (type == DataType::Integer)
        low = -32768, high = 32767;
    // Written as a negated "inside the range" so that a NaN, which fails every comparison, is
    // refused too. The cast below relies on this test.
    if (!(rounded >= double(low) && rounded <= double(high)))
        raise(errNumericOverflow);
    const auto whole = static_cast<qint64>(rounded);
    if (type == DataType::Byte)
        return Value::byte(static_cast<int>(whole));
    if (type == DataType::Integer)
        return Value::integer(static_cast<int>(whole));
    return Value(whole);
}

} // namespace

Value::Value(const QDateTime& moment)
{
    // An invalid moment leaves the value without the Date kind, which convertForField relies on to
    // refuse it.
    if (moment.isValid()) {
        kind_ = Kind::Date;
        int_ = rawOfDateTime(moment.date(), moment.time());
    }
}

Value::Value(const QDate& day)
{
    if (day.isValid()) {
        kind_ = Kind::Date;
        int_ = rawOfDateTime(day, QTime(0, 0));
    }
}

Value Value::byte(int number)
{
    // Keeps only the low eight bits, so 300 would become 44. Callers that must notice an overflow
    // check the range first, as integerValue does.
    return fromRaw(Kind::Byte, number & 0xFF);
}

Value Value::integer(int number)
{
    return fromRaw(Kind::Integer, static_cast<qint16>(number));
}

Value Value::single(float number)
{
    Value value;
    value.kind_ = Kind::Single;
    value.real_ = number;
    return value;
}

Value Value::currency(qint64 tenThousandths)
{
    // The amount is a whole number of ten-thousandths: 15000 stands for 1.5.
    return fromRaw(Kind::Currency, tenThousandths);
}

Value Value::fromDaySerial(double serial)
{
    qint64 raw = 0;
    if (!rawOfDaySerial(serial, raw))
        raise(errConversion);
    return fromRaw(Kind::Date, raw);
}

Value Value::fromRaw(Kind kind, qint64 integer)
{
    Value value;
    value.kind_ = kind;
    value.int_ = integer;
    return value;
}

bool Value::isStorableDate() const
{
    return kind_ == Kind::Date && int_ >= firstStorableRaw() && int_ <= lastStorableRaw();
}

// Boolean and Date are left out although they are held as integers, so toDateTime and toDate do
// not take True for a day serial.
bool Value::isNumeric() const
{
    switch (kind_) {
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
    case Kind::Currency:
    case Kind::Single:
    case Kind::Double:
        return true;
    default:
        return false;
    }
}

QString Value::toString() const
{
    switch (kind_) {
    case Kind::Null:
        return QString();
    case Kind::Text:
        return text_;
    case Kind::Boolean:
        return int_ ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
        return QString::number(int_);
    case Kind::Currency: {
        // The digits are built from the absolute amount and the sign is added last, so that -5000
        // reads "-0.5" although its whole part is 0. Integer arithmetic keeps all four decimals
        // exact.
        QString text = QString::number(std::abs(int_) / 10000);
        qint64 fraction = std::abs(int_) % 10000;
        if (fraction) {
            // Padded to four places before the trailing zeros go: a fraction of 500 becomes "0500"
            // and then "05", not "5".
            QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
            while (digits.endsWith(QLatin1Char('0')))
                digits.chop(1);
            text += QLatin1Char('.') + digits;
        }
        return int_ < 0 ? QLatin1Char('-') + text : text;
    }
    case Kind::Single:
        return QString::number(real_, 'g', 7);
    case Kind::Double:
        // Fifteen significant digits leave out the noise of binary fractions, so 0.1 + 0.2 reads
        // "0.3".
        return QString::number(real_, 'g', 15);
    case Kind::Date: {
        const qint64 day = dayOfRaw(int_);
        const QDate date = QDate::fromJulianDay(day);
        const int ms = static_cast<int>(int_ - day * msPerDay);
        // Midnight is written as the day alone, and milliseconds are dropped from other times.
        // These are the two layouts dayOfStoredText reads.
        return ms == 0 ? date.toString(Qt::ISODate)
                       : date.toString(Qt::ISODate) + QLatin1Char(' ') +
                             QTime::fromMSecsSinceStartOfDay(ms).toString(QStringLiteral("HH:mm:ss"));
    }
    }
    return QString();
}

qint64 Value::toLongLong() const
{
    switch (kind_) {
    case Kind::Boolean:
        // True is -1 as a number, here and in the conversion to an integer field.
        return int_ ? -1 : 0;
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
        return int_;
    case Kind::Currency:
        return static_cast<qint64>(roundHalfEven(double(int_) / 10000.0));
    case Kind::Single:
    case Kind::Double:
        return static_cast<qint64>(roundHalfEven(real_));
    case Kind::Text: {
        double number = 0;
        // An unreadable text gives 0, the same as the text "0". convertForField therefore parses
        // texts itself where it must tell the two apart.
        return parseNumber(text_, number) ? static_cast<qint64>(roundHalfEven(number)) : 0;
    }
    case Kind::Date:
        return static_cast<qint64>(std::floor(toDaySerial()));
    case Kind::Null:
        return 0;
    }
    return 0;
}

double Value::toDouble() const
{
    switch (kind_) {
    case Kind::Single:
    case Kind::Double:
        return real_;
    case Kind::Currency:
        return double(int_) / 10000.0;
    case Kind::Text: {
        double number = 0;
        return parseNumber(text_, number) ? number : 0;
    }
    case Kind::Date:
        return toDaySerial();
    default:
        return double(toLongLong());
    }
}

bool Value::toBool() const
{
    if (kind_ == Kind::Text) {
        const QString word = text_.trimmed();
        if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            word.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
            return true;
    }
    // Reals are tested unrounded, since toLongLong would turn 0.4 into 0 and so into false.
    return kind_ == Kind::Single || kind_ == Kind::Double ? real_ != 0 : toLongLong() != 0;
}

namespace {

// The day of a text as stored for a date, "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss" (what a date
// computed by a statement, such as MAX over a date field, reads as); invalid for any other text.
// Such a text names its day whatever the time zone, so it is read without going through the
// local time the general reading uses.
QDate dayOfStoredText(QStringView text)
{
    const auto digits = [&text](qsizetype from, qsizetype count) {
        int number = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            if (text[i] < u'0' || text[i] > u'9')
                return -1;
            number = number * 10 + (text[i].unicode() - u'0');
        }
        return number;
    };
    // The length is tested first, which keeps the fixed positions read here and below inside the
    // text.
    if ((text.size() != 10 && text.size() != 19) || text[4] != u'-' || text[7] != u'-')
        return QDate();
    if (text.size() == 19) {
        if (text[10] != u' ' || text[13] != u':' || text[16] != u':')
            return QDate();
        // The time is not returned but must still be possible: an hour of 25, or a non-digit read
        // as -1, sends the text on to the general reading in dayOf.
        const int hours = digits(11, 2), minutes = digits(14, 2), seconds = digits(17, 2);
        if (!QTime::isValid(hours, minutes, seconds, 0))
            return QDate();
    }
    return QDate(digits(0, 4), digits(5, 2), digits(8, 2));
}

} // namespace

QDate dayOf(const Value& value)
{
    if (value.kind() == Value::Kind::Date)
        return QDate::fromJulianDay(dayOfRaw(value.rawInteger()));
    if (value.kind() == Value::Kind::Text) {
        // This copy must outlive the view made from it below, which only refers to its characters.
        const QString text = value.toString();
        const QDate day = dayOfStoredText(QStringView(text).trimmed());
        if (day.isValid())
            return day;
    }
    return value.toDate();
}

QDateTime Value::toDateTime() const
{
    if (kind_ == Kind::Date) {
        const qint64 day = dayOfRaw(int_);
        const qint64 ms = int_ - day * msPerDay;
        return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
    }
    if (kind_ == Kind::Text) {
        const QString text = text_.trimmed();
        QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
        // The second layout, with a space between day and time, is tried only when the ISO reading
        // fails. A text that fits neither gives an invalid moment.
        if (!moment.isValid())
            moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return moment;
    }
    qint64 raw = 0;
    if (isNumeric() && rawOfDaySerial(toDouble(), raw))
        return fromRaw(Kind::Date, raw).toDateTime();
    return QDateTime();
}

QDate Value::toDate() const
{
    // Taken straight from the raw value, without passing through a local time as toDateTime does.
    if (kind_ == Kind::Date)
        return QDate::fromJulianDay(dayOfRaw(int_));
    if (kind_ == Kind::Text)
        return toDateTime().date();
    qint64 raw = 0;
    if (isNumeric() && rawOfDaySerial(toDouble(), raw))
        return QDate::fromJulianDay(dayOfRaw(raw));
    return QDate();
}

double Value::toDaySerial() const
{
    if (kind_ != Kind::Date)
        return Value(toDateTime()).toDaySerial();
    const qint64 day = dayOfRaw(int_);
    const double fraction = double(int_ - day * msPerDay) / double(msPerDay);
    const double whole = double(day - julianDayOfSerialZero());
    // Before day 0 the time is subtracted, so 06:00 on 29 December 1899 is -1 - 0.25 = -1.25,
    // which rawOfDaySerial reads back as the same moment.
    return whole < 0 ? whole - fraction : whole + fraction;
}

qint64 Value::currencyUnits() const
{
    // Returned as held, because a double cannot carry every 64-bit amount exactly.
    if (kind_ == Kind::Currency)
        return int_;
    return static_cast<qint64>(std::llround(toDouble() * 10000.0));
}

bool Value::operator==(const Value& other) const
{
    // Values of different kinds are never equal, even for the same number: a Long 1 differs from a
    // Double 1. Nulls equal each other, unlike in SQL, and texts must match exactly, case
    // included.
    if (kind_ != other.kind_)
        return false;
    switch (kind_) {
    case Kind::Null:
        return true;
    case Kind::Text:
        return text_ == other.text_;
    case Kind::Single:
    case Kind::Double:
        return real_ == other.real_;
    default:
        return int_ == other.int_;
    }
}

// Gives the value in the form a field of this type holds, or raises an error. Null passes through
// for every type, so whether a field may be empty is not decided here.
Value convertForField(const Value& value, DataType type)
{
    if (value.isNull())
        return value;
    using Kind = Value::Kind;
    // SQLite would store a NaN as Null and no field type holds an infinity.
    if ((value.kind() == Kind::Single || value.kind() == Kind::Double) && !isTextual(type) &&
        !std::isfinite(value.rawReal()))
        raise(errNumericOverflow);
    switch (type) {
    case DataType::Text:
    case DataType::Memo:
    case DataType::LongBinary:
        return value.isText() ? value : Value(value.toString());
    case DataType::Boolean:
        if (value.isText()) {
            const QString word = value.toString().trimmed().toLower();
            double number = 0;
            if (word == QLatin1String("true") || word == QLatin1String("yes") || word == QLatin1String("on"))
                return Value(true);
            if (word == QLatin1String("false") || word == QLatin1String("no") || word == QLatin1String("off"))
                return Value(false);
            // Any other text must be a number, and anything but zero is true: "-1" gives True, "0"
            // gives False and "maybe" raises.
            if (!parseNumber(word, number))
                raise(errConversion);
            return Value(number != 0);
        }
        return Value(value.toBool());
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long: {
        double number = 0;
        if (value.isText()) {
            if (!parseNumber(value.toString(), number))
                raise(errConversion);
        } else if (value.kind() == Kind::Boolean) {
            number = value.toBool() ? -1 : 0;
        } else if (value.kind() == Kind::Date) {
            // A date is stored as its day serial, rounded like other numbers: 18:00 on 1 January
            // 1900 is 2.75 and becomes 3.
            number = value.toDaySerial();
        } else {
            number = value.toDouble();
        }
        return integerValue(type, number);
    }
    case DataType::Single:
    case DataType::Double: {
        double number = value.toDouble();
        if (value.isText() && !parseNumber(value.toString(), number))
            raise(errConversion);
        if (type == DataType::Single) {
            // Tested before the cast, which is undefined for a number beyond the range of float.
            if (std::fabs(number) > double(std::numeric_limits<float>::max()))
                raise(errNumericOverflow);
            return Value::single(static_cast<float>(number));
        }
        return Value(number);
    }
    case DataType::Currency: {
        if (value.kind() == Kind::Currency)
            return value;
        double number = value.toDouble();
        if (value.isText() && !parseNumber(value.toString(), number))
            raise(errConversion);
        // A 64-bit count of ten-thousandths ends a little above 922337203685477.58, so this limit
        // on the amount keeps the scaled number below within range.
        if (std::fabs(number) > 922337203685477.0)
            raise(errNumericOverflow);
        return Value::currency(std::llround(number * 10000.0));
    }
    case DataType::Date: {
        // An unreadable text, a Boolean or a serial out of range gives an invalid moment and hence
        // a value that is no Date, which the next test refuses along with dates outside the years
        // 100 to 9999.
        const Value date = value.kind() == Kind::Date ? value : Value(value.toDateTime());
        if (!date.isStorableDate())
            raise(errConversion);
        return date;
    }
    }
    raise(errConversion);
}

} // namespace dao
