// A console reporter that keeps each benchmark's time per iteration (the median when runs are
// repeated), wall and processor time, and prints, at the end, each measured operation beside the
// same operation run another way: BM_<side>_<operation> against BM_Raw_<operation> (straight on
// SQLite) or against any other side. The processor time's ratio stands beside the wall time's:
// a save's wall time moves with the disk's flush, which the processor does not wait for.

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
            // A benchmark run with arguments is one operation for each ("BM_X_Rows/1000").
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            const Times times{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            if (run.run_type == Run::RT_Iteration && !medians_.count(name))
                times_[name] = times;
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times_[name] = times, medians_.insert(name);
        }
    }

    // Prints the table of ratios for the benchmarks named BM_<side>_<operation> against
    // BM_<base>_<operation> (by default the same operation run straight on SQLite); the times
    // are in each benchmark's own unit.
    void printRatios(const std::string& side, const char* sideTitle, const std::string& base = "Raw",
                     const char* baseTitle = "raw SQLite") const
    {
        const std::string prefix = "BM_" + side + "_";
        std::printf("\n%-22s %14s %14s %8s %12s %12s %8s\n", "operation", sideTitle, baseTitle, "ratio", "cpu",
                    "cpu base", "cpu rat.");
        for (const auto& [name, time] : times_) {
            if (name.rfind(prefix, 0) != 0)
                continue;
            const std::string operation = name.substr(prefix.size());
            const auto raw = times_.find("BM_" + base + "_" + operation);
            if (raw == times_.end())
                continue;
            const Times& other = raw->second;
            std::printf("%-22s %14.3f %14.3f %8.2f %12.3f %12.3f %8.2f\n", operation.c_str(), time.wall, other.wall,
                        time.wall / other.wall, time.cpu, other.cpu, time.cpu / other.cpu);
        }
    }

    // Each benchmark's time per iteration (the median when runs are repeated): wall, then processor.
    std::map<std::string, std::pair<double, double>> timesByName() const
    {
        std::map<std::string, std::pair<double, double>> times;
        for (const auto& [name, time] : times_)
            times[name] = {time.wall, time.cpu};
        return times;
    }

private:
    struct Times {
        double wall = 0;
        double cpu = 0;
    };
    std::map<std::string, Times> times_;
    std::set<std::string> medians_;
};

} // namespace benchfixtures
