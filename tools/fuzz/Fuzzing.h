#pragma once

#include <string>
#include <string_view>

#include "engine/core/App.h"

namespace ham {

/// Gives one input to a reader. Each fuzzer defines it; a crash, a hang, a sanitizer's report or a
/// call of ReportFailure is a finding.
void Fuzz(std::string_view input);

/// For a run whose log goes nowhere: errors are what bad input should cause.
AppConfig QuietConfig(std::string assetFolder);

/// Steps the running App by `seconds` and gathers what it would draw.
void StepAndDraw(float seconds);

}  // namespace ham
