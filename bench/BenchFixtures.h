// The large clinic's data folder shared by the program-level benchmarks: persons in `IDCard`
// and examinations in `Physical Exam`, created through the program's own opening and filled in
// one transaction per file. The folder is built once and kept between runs; a marker file
// written last tells a complete folder from one whose build was cut short.

#pragma once

#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "platform/dao/Transaction.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace benchfixtures {

struct ClinicFolder {
    QString folder;
    int personCount = 100000;
    int examCount = 1000000;
    int examsPerDay = 200;
    QDate firstDay{2000, 1, 1};
    // The speciality of examination i is specialities[i % size].
    std::vector<qint16> specialities{20};

    QString dataFile(const char* name) const
    {
        return folder + QStringLiteral("/Data/") + QString::fromLatin1(name);
    }
    QDate dayOf(int examination) const { return firstDay.addDays(examination / examsPerDay); }
};

inline QString personName(int i)
{
    static const char* const first[] = {"Ali",   "Ayşe",   "Çiğdem", "Deniz", "Emre",
                                        "Fatma", "Gökhan", "Hülya",  "Irmak", "İsmail"};
    static const char* const last[] = {"Yılmaz", "Kaya",   "Demir",  "Şahin",
                                       "Çelik",  "Yıldız", "Öztürk", "Aydın"};
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromUtf8(first[i % 10]), QString::fromUtf8(last[(i / 10) % 8]))
        .arg(i);
}

// The person examined in examination i: spread over every card.
inline QString examinedPerson(const ClinicFolder& clinic, int examination)
{
    return personName(int((qint64(examination) * 7919) % clinic.personCount));
}

// Points CORVANE_HOME at the folder and builds it when it is missing or incomplete.
inline void ensureClinicFolder(const ClinicFolder& clinic)
{
    qputenv("CORVANE_HOME", clinic.folder.toUtf8());
    const QString marker = clinic.folder + QStringLiteral("/Data/complete");
    if (QFile::exists(marker))
        return;
    QDir(clinic.folder).removeRecursively();
    QDir().mkpath(clinic.folder);
    std::fprintf(stderr, "Building the data folder in %s ...\n", qPrintable(clinic.folder));
    QElapsedTimer timer;
    timer.start();
    if (!veritabanlariniac())
        std::abort();
    {
        dao::Transaction work(dbPersonal);
        for (int i = 0; i < clinic.personCount; ++i)
            dbPersonal.Execute(
                QStringLiteral("INSERT INTO IDCard (Name, \"Year of Birth\", Sex, Address1, Notes) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {personName(i), QStringLiteral("1970"), QStringLiteral("1"),
                 QStringLiteral("Adres satırı %1").arg(i), QStringLiteral("Not %1").arg(i)});
        work.Commit();
    }
    {
        dao::Transaction work(dbCorvane);
        for (int i = 1; i <= clinic.examCount; ++i)
            dbCorvane.Execute(
                QStringLiteral("INSERT INTO \"Physical Exam\" (Count, Name, Date, Speciality, Fee, "
                               "Complain, Diagnosis) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {i, examinedPerson(clinic, i), clinic.dayOf(i),
                 dao::Value::integer(clinic.specialities[size_t(i) % clinic.specialities.size()]),
                 QStringLiteral("150,00"), QStringLiteral("Complaint of examination %1").arg(i),
                 QStringLiteral("Diagnosis of examination %1").arg(i)});
        work.Commit();
    }
    closeDatabases();
    QFile file(marker);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    std::fprintf(stderr, "Built in %.1f s\n", double(timer.elapsed()) / 1000.0);
}

} // namespace benchfixtures
