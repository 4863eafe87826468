#pragma once

#include <cstddef>

// Running totals of this process. Read one before and after the thing to be measured.

namespace ham {

/// Calls of operator new on this thread.
std::size_t Allocations();
/// Spent waiting in fsync.
double SyncSeconds();
/// Processor time of all threads.
double CpuSeconds();
/// How often the system has taken the processor from the calling thread while it could go on.
long TimesTaken();
/// On a clock that all processes share.
double WallSeconds();

double ResidentMegabytes();
double PeakResidentMegabytes();

template <class Work>
double SecondsFor(Work work) {
    const double start = WallSeconds();
    work();
    return WallSeconds() - start;
}

}  // namespace ham
