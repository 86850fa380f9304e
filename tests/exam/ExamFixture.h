#pragma once

#include "platform/dao/Value.h"
#include "support/services/VisitIndexRows.h"
#include "support/windows/ControlActions.h"
#include "support/windows/PdfText.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class FrmExam;
class FrmMain;
class QWidget;

// The examination window's tests work on a loaded main window (the databases open, a person
// on the card) and on examinations written straight into `Physical Exam` with their row of
// the visit index, as an earlier session would have left them.
namespace examtest {

// The person whose card the tests of the examination modules, their reminders and their writers load.
inline const QString person = QStringLiteral("İpek Yıldız");

using FieldValues = std::initializer_list<std::pair<const char*, dao::Value>>;

// Loads the main window, puts a person on its card and makes a speciality current.
FrmMain& loadMain(const QString& name, const QString& birth, int speciality = 20,
                  const QString& section = QStringLiteral("GenMed"));
// Chooses the language of the texts: "tr" or "en".
void useLanguage(const QString& language);
// Fixes today.
void setToday(QDate today);

// Writes an examination under the next number and lists it in the person's index row of
// the section `aktifbrans` (as a save does). Returns its number.
qint64 addExamination(const QString& name, QDate day, int speciality, FieldValues fields = {},
                      const QString& section = QString());
// The stored row of a number; empty when there is none.
QHash<QString, dao::Value> storedRow(qint64 count);
// Deletes a stored examination behind the window's back (as another workstation would).
void deleteStored(qint64 count);
// The record numbers of an index row ("12;40;"), or nothing when the row is missing.
using servicestest::visitNumbers;
// The numbers of the person's examinations stored in `Physical Exam`.
std::vector<qint64> storedNumbers(const QString& name);

// The examination window loaded for a person in a speciality's layout, as the opener leaves
// it just before showing it.
FrmExam& openExam(const QString& name, int speciality = 20);
// The texts of the visit list, oldest first.
QStringList listedDates(const FrmExam& exam);
// The user types into a text control, leaves it, enters it; the text of a PDF file.
using windowtest::enter;
using windowtest::leave;
using windowtest::pdfText;
using windowtest::typeInto;

} // namespace examtest
