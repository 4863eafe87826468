/*
 * Runs the one job that the arguments ask for, or else the benchmarks, and fails if anything was
 * reported meanwhile.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>

#include "bench/FreshProcess.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

int g_failures = 0;

}  // namespace

void ReportFailure(const std::string& what) {
    ++g_failures;
    fmt::print(stderr, "{}\n", what);
}

}  // namespace ham

int main(int argc, char** argv) {
    if (!ham::FreshProcess::RunIfAsked({argv + 1, argv + argc})) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
        benchmark::RunSpecifiedBenchmarks();
    }
    // A failure inside a fresh copy reaches its parent through this status, which
    // FreshProcess::Run checks.
    return ham::g_failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
