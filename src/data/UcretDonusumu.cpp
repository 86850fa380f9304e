#include "data/UcretDonusumu.h"

#include "app/ProgramVariables.h"
#include "data/AnaPencereBaglantisi.h"
#include "data/DamagedFile.h"
#include "data/DatabaseHandles.h"
#include "data/RecordWalk.h"
#include "data/RowRefusal.h"
#include "lang/Dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/MsgBox.h"

#include <optional>
#include <vector>

namespace {

constexpr int digitsOfAMillion = 7;
constexpr int shownLeftovers = 30;

// The parts of a text in the form "0.00" under either decimal separator: surrounding blanks,
// digits, and optionally "," or "." with the decimals after it.
struct AmountText {
    QStringView whole;
    QStringView decimals;
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

std::optional<AmountText> amountText(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i == 0)
        return std::nullopt;
    AmountText amount{text.first(i), {}};
    if (i == text.size())
        return amount;
    if (text[i] != u',' && text[i] != u'.')
        return std::nullopt;
    amount.decimals = text.sliced(i + 1);
    for (QChar c : amount.decimals) {
        if (!isDigit(c))
            return std::nullopt;
    }
    return amount;
}

QStringView withoutLeadingZeros(QStringView digits)
{
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return digits;
}

// A value that could be old: the form above needs seven digits for a million, and so does
// any other number of a million or more unless it has an exponent. Lets the walk pass over
// the many short current fees without making a text of each.
bool mayBeOld(QByteArrayView utf8)
{
    if (utf8.size() >= digitsOfAMillion)
        return true;
    for (char c : utf8) {
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd')
            return true;
    }
    return false;
}

struct FeeStep {
    const char* table;
    const char* fields[2];
};

// The values walked, in order; Lens is walked for its fee and, last, for its prices.
const FeeStep feeSteps[] = {
    {"Physical Exam", {"Fee", nullptr}},
    {"Operation", {"Fee", nullptr}},
    {"Gravid Control", {"Fee", nullptr}},
    {"Lens", {"Fee", nullptr}},
    {"Echo", {"Fee", nullptr}},
    {"Angio", {"Fee", nullptr}},
    {"Efor", {"Fee", nullptr}},
    {"Pathology", {"Fee", nullptr}},
    {"Lens Stock", {"Cost price", "Price"}},
    {"Lens", {"Cost price", "Price"}},
};

// A stored value the run left as it was.
struct Leftover {
    QString table;
    qint64 number;
    QString field;
    QString value;
};

QString leftoversText(const std::vector<Leftover>& leftovers)
{
    QString lines;
    for (std::size_t i = 0; i < leftovers.size() && i < shownLeftovers; ++i) {
        const Leftover& left = leftovers[i];
        lines +=
            QStringLiteral("\r\n%1 %2, %3: %4").arg(left.table).arg(left.number).arg(left.field, left.value);
    }
    if (leftovers.size() > shownLeftovers)
        lines += QStringLiteral("\r\n... (+%1)").arg(leftovers.size() - shownLeftovers);
    return lines;
}

// An old value to convert: its table and field, its record number, what it holds and what it
// becomes.
struct Change {
    QString table;
    QString field;
    qint64 number;
    QString stored;
    QString value;
};

// Reads the values of one step and notes what is to be converted; values it cannot convert are
// added to `leftovers`.
void collectStep(const FeeStep& step, std::vector<Change>& changes, std::vector<Leftover>& leftovers)
{
    const QString table = QString::fromLatin1(step.table);
    QStringList fields, columns;
    for (const char* field : step.fields) {
        if (field) {
            fields << QString::fromLatin1(field);
            columns << quotedName(fields.back());
        }
    }
    walkRecordsByNumber(dbCorvane, table, columns, [&](const dao::RowReader& row) {
        for (int field = 0; field < fields.size(); ++field) {
            const QByteArrayView stored = row.utf8(field + 1);
            if (!mayBeOld(stored))
                continue;
            const QString text = QString::fromUtf8(stored);
            switch (readFee(text)) {
            case FeeReading::Old:
                changes.push_back({table, fields[field], row.value(0).toLongLong(), text, yeniucret(text)});
                break;
            case FeeReading::Unconvertible:
                leftovers.push_back({table, row.value(0).toLongLong(), fields[field], text});
                break;
            case FeeReading::Current:
                break;
            }
        }
    });
}

// Writes the converted values, each with its own update; a value the table refuses is added
// to `leftovers`, any other failure reaches the caller.
void applyChanges(const std::vector<Change>& changes, std::vector<Leftover>& leftovers)
{
    for (const Change& change : changes) {
        try {
            dbCorvane.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE Count = ?")
                                  .arg(quotedName(change.table), quotedName(change.field)),
                              {change.value, dao::Value(change.number)});
        } catch (const dao::DaoError& error) {
            if (!isRowRefusal(error))
                throw;
            leftovers.push_back({change.table, change.number, change.field, change.stored});
        }
    }
}

} // namespace

FeeReading readFee(const QString& stored)
{
    if (const auto amount = amountText(stored))
        return withoutLeadingZeros(amount->whole).size() >= digitsOfAMillion ? FeeReading::Old
                                                                             : FeeReading::Current;
    const std::optional<double> number = basic::parseNumber(stored);
    return number && *number >= 1000000.0 ? FeeReading::Unconvertible : FeeReading::Current;
}

bool eskiucretmi(const QString& ucret)
{
    return readFee(ucret) == FeeReading::Old;
}

QString yeniucret(const QString& eskiUcret)
{
    const auto amount = amountText(eskiUcret);
    if (!amount)
        return eskiUcret;
    // The point moves six places to the left: the last six digits of the whole part begin the
    // decimals. Worked on the digits themselves, so no amount loses a digit to rounding.
    const QStringView whole = withoutLeadingZeros(amount->whole);
    const qsizetype split = std::max<qsizetype>(0, whole.size() - 6);
    QString digits = whole.first(split).toString();
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    QString decimals(6 - (whole.size() - split), u'0');
    decimals += whole.sliced(split);
    decimals += amount->decimals;
    digits += decimals.left(2);
    if (decimals.size() > 2 && decimals[2] >= u'5') {
        qsizetype i = digits.size() - 1;
        for (; i >= 0 && digits[i] == u'9'; --i)
            digits[i] = u'0';
        if (i < 0)
            digits.prepend(u'1');
        else
            digits[i] = QChar(digits[i].unicode() + 1);
    }
    return digits.chopped(2) + basic::regionalSettings().decimalSeparator + digits.right(2);
}

bool ucretleridonustur()
{
    const QString shown = ucretmetni;
    if (eskiucretmi(ucretmetni))
        ucretmetni = yeniucret(ucretmetni);
    std::vector<Leftover> leftovers;
    try {
        // Every value is read before the first is written, so the reading never waits on the
        // conversion's own writing.
        dao::Transaction transaction(dbCorvane, true);
        std::vector<Change> changes;
        for (const FeeStep& step : feeSteps)
            collectStep(step, changes, leftovers);
        applyChanges(changes, leftovers);
        transaction.Commit();
    } catch (const dao::DaoError& error) {
        // The transaction has put every value back.
        ucretmetni = shown;
        reportDatabaseFailure(error, QStringLiteral("msgucretdonusturulemedi"));
        return false;
    }
    if (!leftovers.empty())
        ui::MsgBox(dilmetni(QStringLiteral("msgucretlerbirakildi")) + QStringLiteral("\r\n") +
                       leftoversText(leftovers),
                   ui::vbExclamation, anapencerebasligi());
    return true;
}

void eskiucretlerisor()
{
    if (!eskiucretmi(ucretmetni))
        return;
    const int answer = ui::MsgBox(dilmetni(QStringLiteral("msgeskiucretler")),
                                  ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1);
    if (answer == ui::vbYes)
        ucretleridonustur();
}
