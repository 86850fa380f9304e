#pragma once

#include "support/services/VisitIndexRows.h"
#include "support/windows/ControlActions.h"

#include <QDate>
#include <QString>
#include <optional>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class FrmGravid;
class FrmMain;
class QWidget;

// The pregnancy windows' tests work on a loaded main window (the databases open, a person on
// the card) and on pregnancies and control visits written straight into the tables with their
// rows of the visit index, as an earlier session would have left them.
namespace pregnancytest {

// The speciality key of the tests' index rows.
inline const QString section = QStringLiteral("GenMed");

// Loads the main window and puts a person with a blood group on its card.
FrmMain& loadMain(const QString& name, const QString& bloodGroup = QString());
void setToday(QDate today);

struct Pregnancy {
    QDate recorded;
    QDate lastPeriod;
    int outcome = 0;
    std::optional<QDate> outcomeDate = std::nullopt;
};
// Writes a pregnancy under the next number, listed in the person's "Grv\" row.
qint64 addPregnancy(const QString& name, const Pregnancy& pregnancy);
// Writes a control visit under the next number, listed in the person's "Cont\" row unless
// `listed` is false (another workstation's row the index does not know yet).
qint64 addControl(const QString& name, QDate day, const QString& complaint, bool listed = true);

// The numbers of an index row ("12;40;"), or nothing when the row is missing.
using servicestest::visitNumbers;
// The person's control visits stored in `Gravid Control`, by number.
std::vector<qint64> storedControls(const QString& name);
std::vector<qint64> storedPregnancies(const QString& name);

// The pregnancy window loaded for a person, as the opener leaves it before showing it.
FrmGravid& openGravid(const QString& name);

using windowtest::leave;
using windowtest::typeInto;

} // namespace pregnancytest
