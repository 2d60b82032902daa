#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <regex>
#include <sstream>

#include "bench/match_bench.h"
#include "platform/io/log.h"

namespace {

/// Whether the filter, as the benchmark library reads it, takes the match figures. A leading '-' negates it.
bool FilterTakes(std::string filter, const std::string& name) {
    const bool negated = filter.starts_with('-');
    if (negated) filter.erase(0, 1);
    if (filter.empty() || filter == "all") return !negated;
    return std::regex_search(name, std::regex(filter, std::regex::extended)) != negated;
}

/// The library's report with the match figures as further members of the same object.
std::string Merged(const std::string& report, const hb::Json& figures) {
    std::string members;
    for (const hb::JsonMember& member : figures.AsObject()) {
        members += fmt::format("  \"{}\": {},\n", member.key, member.value.Dump());
    }
    const size_t open = report.find('{');
    if (open == std::string::npos) {
        if (!members.empty()) members.erase(members.size() - 2, 1);
        return "{\n" + members + "}\n";
    }
    return report.substr(0, open + 1) + "\n" + members + report.substr(open + 1);
}

}  // namespace

// Each benchmark registers itself from a file of its own; the whole matches run first, each in a process of its own,
// and add their figures to the report. Pick some with --benchmark_filter=REGEX ("Match" names the whole matches).
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        std::fputs("Usage: hullbreak-bench [--benchmark_filter=REGEX]  (--help lists the options)\n", stderr);
        return 2;
    }
    hb::Log::SetTerminalLevel(hb::LogLevel::Error);
    hb::Json figures = hb::Json::Object();
    bool finished = true;
    if (FilterTakes(benchmark::GetBenchmarkFilter(), "Match")) {
        finished = hb::RunGuarded("the match benchmark", [&] { figures = hb::bench::MeasureMatches(); });
    }
    std::ostringstream report;
    benchmark::JSONReporter json;
    json.SetOutputStream(&report);
    finished = hb::RunGuarded("benchmark", [&] { benchmark::RunSpecifiedBenchmarks(&json); }) && finished;
    benchmark::Shutdown();
    std::fputs(Merged(report.str(), figures).c_str(), stdout);
    return finished ? 0 : 1;
}
