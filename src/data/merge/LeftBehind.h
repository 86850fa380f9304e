#pragma once

#include <QString>
#include <vector>

// What a merge does not carry over from another installation, so that nobody discards the
// source believing it merged whole: the smoking clinic's database Smoke.mdb when it holds
// rows, and the Documents folder beside the source's Data folder when it holds files.
struct LeftBehind {
    enum class Kind { SmokingClinic, Documents };
    Kind kind = Kind::SmokingClinic;
    QString path;
    // SmokingClinic: the smoker cards and control visits (-1 each when the file cannot be
    // read, which still leaves it behind); Documents: the files, those of its sub-folders
    // included, in `count`.
    qint64 count = 0;
    qint64 visits = 0;
};

// What of the source Data folder `sourceFolder` a merge into `targetFolder` leaves behind;
// nothing when it holds neither.
std::vector<LeftBehind> leftBehindIn(const QString& sourceFolder, const QString& targetFolder);
