#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/io/log.h"

// Each benchmark registers itself from a file of its own. Pick some with --benchmark_filter=REGEX.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        std::fputs("Usage: hullbreak-bench [--benchmark_filter=REGEX]  (--help lists the options)\n", stderr);
        return 2;
    }
    hb::Log::SetTerminalLevel(hb::LogLevel::Error);
    benchmark::JSONReporter json;
    const bool finished = hb::RunGuarded("benchmark", [&] { benchmark::RunSpecifiedBenchmarks(&json); });
    benchmark::Shutdown();
    return finished ? 0 : 1;
}
