/*
 * Joins libFuzzer to a fuzzer's own Fuzz, which sees each input as a view of the raw bytes, and
 * gives the fuzzers a quiet App setup. ReportFailure aborts, which libFuzzer records as a crash
 * together with the input.
 */
#include "fuzz/Fuzzing.h"

#include <cstdio>
#include <cstdlib>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "support/GameDriver.h"

namespace ham {

void ReportFailure(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

AppConfig QuietConfig(std::string assetFolder) {
    // Static, so all configs of the process connect to the same fakes, while each gets a new
    // clock.
    static FakeServices fakes{ServiceScript{}};
    return {.assetFolder = std::move(assetFolder),
            .clock = std::make_shared<FakeClock>(),
            .randomSeed = 1,
            .services = fakes.Connect(),
            .log = [](LogLevel, std::string_view) {}};
}

void StepAndDraw(float seconds) {
    App::Current().Step(seconds);
    DrawList list;
    BuildDrawList(list);
}

}  // namespace ham

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    ham::Fuzz({data, size});
    return 0;
}
