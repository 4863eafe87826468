#pragma once

/// The run's one source of chance.
namespace ham::Random {

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);

}  // namespace ham::Random
