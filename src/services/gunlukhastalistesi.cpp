#include "app/GunlukHastaListesi.h"

#include "app/ProgramVariables.h"
#include "data/DatabaseHandles.h"
#include "lang/Dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"

#include <QDateEdit>
#include <cmath>

void gunlukhastalistesi()
{
    gunlukhastalistesi(ui::Windows::get<FrmMain>());
}

void gunlukhastalistesi(FrmMain& main)
{
    controls::ListView& list = *main.Liste;
    list.ClearItems();
    list.ClearColumnHeaders();
    const int width = static_cast<int>(std::lround(controls::pixelsToTwips(list.width()))) - 100;
    // A list narrower than the margin keeps its column at the default width rather than hiding it.
    list.AddColumnHeader(dilmetni(QStringLiteral("isim")), width > 0 ? width : -1);

    // The examinations of one day in one speciality, in record-number order; the day and the
    // speciality are bound, never written into the statement.
    dao::Recordset day = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"Name\" FROM \"Physical Exam\" WHERE \"Speciality\" = ? AND \"Date\" = ? "
                       "ORDER BY \"Count\""),
        {dao::Value::integer(bransturu), dao::Value(main.txttarih->date())});
    QStringList names;
    for (; !day.AtEOF(); day.MoveNext())
        names << day.Fields(0).toString();
    day.Close();
    for (const QString& name : names)
        list.AddItem(name);
}
