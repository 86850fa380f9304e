#include "services/gunlukhastalistesi.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"

#include <cmath>

void gunlukhastalistesi(controls::ListView& list, QDate day)
{
    list.ClearItems();
    list.ClearColumnHeaders();
    const int width = static_cast<int>(std::lround(controls::pixelsToTwips(list.width()))) - 100;
    // A list narrower than the margin keeps its column at the default width rather than hiding it.
    list.AddColumnHeader(dilmetni(QStringLiteral("isim")), width > 0 ? width : -1);

    // The examinations of one day in one speciality, in record-number order; the day and the
    // speciality are bound, never written into the statement.
    dao::Recordset examinations = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"Name\" FROM \"Physical Exam\" WHERE \"Speciality\" = ? AND \"Date\" = ? "
                       "ORDER BY \"Count\""),
        {dao::Value::integer(bransturu), dao::Value(day)});
    QStringList names;
    for (; !examinations.AtEOF(); examinations.MoveNext())
        names << examinations.Fields(0).toString();
    examinations.Close();
    for (const QString& name : names)
        list.AddItem(name);
}
