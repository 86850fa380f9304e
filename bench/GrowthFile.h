// The growth of a benchmark's times as its data grows: each run at one size keeps its medians
// in a file, and prints the growth from the next smaller size recorded there, so three runs at
// sizes 10x apart print the growth per step.

#pragma once

#include "RatioReporter.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>

namespace benchfixtures {

// Keeps the medians of `size` (counted in `unit`: "persons", "sales") in the file at `path` and
// prints the growth from the next smaller size recorded there, the benchmarks' names in a column
// `nameWidth` wide. A run of some of the benchmarks (--benchmark_filter) replaces their medians
// at its size and keeps the others recorded there.
inline void printGrowth(const RatioReporter& reporter, const QString& path, int size, const char* unit,
                        int nameWidth = 24)
{
    const std::map<std::string, std::pair<double, double>> mine = reporter.timesByName();
    // size -> benchmark -> (wall, cpu)
    std::map<int, std::map<std::string, std::pair<double, double>>> recorded;
    if (QFile in(path); in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream lines(&in);
        while (!lines.atEnd()) {
            const QStringList parts = lines.readLine().split(u' ', Qt::SkipEmptyParts);
            if (parts.size() == 4)
                recorded[parts[0].toInt()][parts[1].toStdString()] = {parts[2].toDouble(), parts[3].toDouble()};
        }
    }
    std::map<std::string, std::pair<double, double>>& atSize = recorded[size];
    for (const auto& [name, times] : mine)
        atSize[name] = times;
    if (QFile out(path); out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream lines(&out);
        for (const auto& [recordedSize, runs] : recorded)
            for (const auto& [name, times] : runs)
                lines << recordedSize << ' ' << QString::fromStdString(name) << ' ' << times.first << ' '
                      << times.second << '\n';
    }
    const auto now = recorded.find(size);
    if (now == recorded.begin())
        return;
    const auto& [before, beforeRuns] = *std::prev(now);
    std::printf("\ngrowth from %d to %d %s (x%.0f)\n%-*s %10s %10s %8s %10s %10s %8s\n", before, size, unit,
                double(size) / before, nameWidth, "benchmark", "wall then", "wall now", "growth", "cpu then", "cpu now",
                "growth");
    for (const auto& [name, times] : mine) {
        const auto then = beforeRuns.find(name);
        if (then == beforeRuns.end())
            continue;
        std::printf("%-*s %10.3f %10.3f %8.2f %10.3f %10.3f %8.2f\n", nameWidth, name.c_str(), then->second.first,
                    times.first, times.first / then->second.first, then->second.second, times.second,
                    times.second / then->second.second);
    }
}

} // namespace benchfixtures
