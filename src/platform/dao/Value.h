#pragma once

#include "platform/dao/DataType.h"

#include <QDateTime>
#include <QString>
#include <cstddef>

namespace dao {

// One value of a field or of a statement's parameter. Null, the empty text and every type
// stay apart: a Long 0 is not the Text "0", and Null is none of them.
class Value {
public:
    enum class Kind { Null, Text, Boolean, Byte, Integer, Long, Currency, Single, Double, Date };

    Value() = default; // Null
    Value(std::nullptr_t) {}
    // Any QString, a default-constructed one included, is a text; only Value() is Null.
    Value(const QString& text) : kind_(Kind::Text), text_(text) {}
    Value(const char* utf8) : kind_(Kind::Text), text_(QString::fromUtf8(utf8)) {}
    Value(bool flag) : kind_(Kind::Boolean), int_(flag ? 1 : 0) {}
    Value(int number) : kind_(Kind::Long), int_(number) {}
    Value(qint64 number) : kind_(Kind::Long), int_(number) {}
    Value(double number) : kind_(Kind::Double), real_(number) {}
    Value(const QDateTime& moment);
    Value(const QDate& day);

    static Value byte(int number);
    static Value integer(int number);
    static Value single(float number);
    // An amount in ten-thousandths of the unit (12.5 is 125000).
    static Value currency(qint64 tenThousandths);
    // A date from the number of days since 30 December 1899 (time of day as the fraction);
    // throws 3421 for a number that is no date of the years 100 to 9999.
    static Value fromDaySerial(double serial);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isNumeric() const;
    // A date of the years 100 to 9999, the dates a field holds.
    bool isStorableDate() const;

    // Null reads as the empty text, as the program shows an unset field.
    QString toString() const;
    qint64 toLongLong() const;
    int toInt() const { return static_cast<int>(toLongLong()); }
    double toDouble() const;
    bool toBool() const;
    // An invalid QDateTime when the value is no date (a number beyond the dates a field holds
    // included).
    QDateTime toDateTime() const;
    // The day alone, read without a date-and-time value: that one looks up the local time
    // zone's rules when it is made, which a list of many stored dates would pay for each.
    QDate toDate() const;
    double toDaySerial() const;
    qint64 currencyUnits() const; // ten-thousandths, for Currency values

    // Same kind and same content; a Null equals only a Null.
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    // Raw access for the storage layer: integers, Boolean (0/1), Currency units and dates
    // (milliseconds counted from the start of the Julian day 0) share one integer.
    qint64 rawInteger() const { return int_; }
    double rawReal() const { return real_; }
    static Value fromRaw(Kind kind, qint64 integer);

private:
    Kind kind_ = Kind::Null;
    QString text_;
    qint64 int_ = 0;
    double real_ = 0;
};

// The value converted for a field of the given type, as an assignment to such a field
// converts it; throws 3421 when it cannot be converted (a date outside the years 100 to 9999
// included) and 3349 when it does not fit.
Value convertForField(const Value& value, DataType type);

} // namespace dao
