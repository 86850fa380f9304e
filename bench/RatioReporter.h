// A console reporter that keeps each benchmark's time per iteration (the median when runs are
// repeated) and prints, at the end, each measured operation beside the same operation run
// another way: BM_<side>_<operation> against BM_Raw_<operation> (straight on SQLite) or
// against any other side.

#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace benchfixtures {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration && !medians_.count(name))
                times_[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times_[name] = run.GetAdjustedRealTime(), medians_.insert(name);
        }
    }

    // Prints the table of ratios for the benchmarks named BM_<side>_<operation> against
    // BM_<base>_<operation> (by default the same operation run straight on SQLite); the times
    // are in each benchmark's own unit.
    void printRatios(const std::string& side, const char* sideTitle, const std::string& base = "Raw",
                     const char* baseTitle = "raw SQLite") const
    {
        const std::string prefix = "BM_" + side + "_";
        std::printf("\n%-22s %14s %14s %8s\n", "operation", sideTitle, baseTitle, "ratio");
        for (const auto& [name, time] : times_) {
            if (name.rfind(prefix, 0) != 0)
                continue;
            const std::string operation = name.substr(prefix.size());
            const auto raw = times_.find("BM_" + base + "_" + operation);
            if (raw == times_.end())
                continue;
            std::printf("%-22s %14.3f %14.3f %8.2f\n", operation.c_str(), time, raw->second,
                        time / raw->second);
        }
    }

private:
    std::map<std::string, double> times_;
    std::set<std::string> medians_;
};

} // namespace benchfixtures
