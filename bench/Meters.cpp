#include "bench/Meters.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <string>

namespace ham {
namespace {

thread_local std::size_t g_allocations = 0;
/// The store syncs on a thread of its own too.
std::atomic<double> g_syncSeconds = 0;

double StatusMegabytes(std::string_view field) {
    std::ifstream status{"/proc/self/status"};
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace

std::size_t Allocations() {
    return g_allocations;
}

double SyncSeconds() {
    return g_syncSeconds;
}

double CpuSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// Not from the thread's processor clock: reading that has the system settle the thread's share,
// and so hand the processor over, between the frames rather than within them.
long TimesTaken() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

double WallSeconds() {
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<double>{now.time_since_epoch()}.count();
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

}  // namespace ham

// These take the place of the libraries' own in this program.

void* operator new(std::size_t size) {
    ++ham::g_allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc{};
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

extern "C" int fsync(int descriptor) {
    long result = 0;
    ham::g_syncSeconds += ham::SecondsFor([&] { result = syscall(SYS_fsync, descriptor); });
    return static_cast<int>(result);
}
