#pragma once

#include <QDate>
#include <QString>
#include <vector>

// The expected births: every pregnancy of `Gravid` without an outcome (code 0), of every
// speciality, with its expected delivery date, earliest last menstrual period first. While
// the hidden-patients lock is closed, the pregnancies of hidden persons are left out.
namespace pregnancy {

struct ExpectedBirth {
    qint64 count = 0;
    QDate lastPeriod;
    QDate expected;
    QString name;
};

std::vector<ExpectedBirth> expectedBirths();

} // namespace pregnancy
