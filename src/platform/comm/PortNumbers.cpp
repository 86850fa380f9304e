#include "platform/comm/PortNumbers.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <optional>

namespace comm {

namespace {

std::optional<QStringList>& overriddenLocations()
{
    static std::optional<QStringList> locations;
    return locations;
}

// A digit run without its leading zeros: the longer of two such runs is the larger number.
QStringView numberRun(QStringView run)
{
    while (run.size() > 1 && run.front() == QLatin1Char('0'))
        run = run.mid(1);
    return run;
}

// The end of the run of digits or of other characters that starts at `from`.
qsizetype runEnd(const QString& text, qsizetype from)
{
    const bool digits = text[from].isDigit();
    qsizetype end = from;
    while (end < text.size() && text[end].isDigit() == digits)
        ++end;
    return end;
}

// Compares run by run, the digit runs by value, so "ttyS2" comes before "ttyS10".
bool naturalLess(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const qsizetype endA = runEnd(a, i);
        const qsizetype endB = runEnd(b, j);
        QStringView runA = QStringView(a).mid(i, endA - i);
        QStringView runB = QStringView(b).mid(j, endB - j);
        if (a[i].isDigit() && b[j].isDigit()) {
            runA = numberRun(runA);
            runB = numberRun(runB);
            if (runA.size() != runB.size())
                return runA.size() < runB.size();
        }
        if (const int order = runA.compare(runB); order != 0)
            return order < 0;
        i = endA;
        j = endB;
    }
    if (i < a.size() || j < b.size())
        return j < b.size();
    return a < b;
}

} // namespace

QStringList inPortOrder(QStringList locations)
{
    std::stable_sort(locations.begin(), locations.end(), naturalLess);
    return locations;
}

QStringList portLocations()
{
    if (overriddenLocations())
        return *overriddenLocations();
    QStringList locations;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        locations << port.systemLocation();
    return inPortOrder(locations);
}

QString portLocation(int number)
{
    const QStringList locations = portLocations();
    if (number < 1 || number > locations.size())
        return QString();
    return locations.at(number - 1);
}

} // namespace comm

namespace comm::testing {

void setPortLocations(const QStringList& locations)
{
    overriddenLocations() = locations;
}

void resetPortLocations()
{
    overriddenLocations().reset();
}

} // namespace comm::testing
