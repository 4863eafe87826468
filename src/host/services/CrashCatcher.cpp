#include "host/services/CrashCatcher.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <exception>

namespace ham {
namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS};
/// The last words allocate and write files, so they may meet a lock that the crash left held.
constexpr unsigned kPatienceSeconds = 3;
constexpr size_t kStackBytes = 256 * 1024;

// Signal handlers belong to the process, so their state does too.
std::atomic<const CrashCatcher::LastWords*> g_lastWords = nullptr;
std::atomic<int> g_fatalSignal = 0;
thread_local bool t_speaksLastWords = false;
std::atomic<bool> g_uncaughtException = false;
std::array<struct sigaction, kFatalSignals.size()> g_formerActions;
std::terminate_handler g_formerTerminate = nullptr;
stack_t g_formerStack;
/// The crash may be that the ordinary stack is used up.
alignas(16) std::array<char, kStackBytes> g_stack;

void SetHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_ONSTACK;
    sigaction(signal, &action, nullptr);
}

void Unblock(int signal) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

[[noreturn]] void DieOfFirstSignal(int = 0) {
    SetHandler(g_fatalSignal, SIG_DFL);
    Unblock(g_fatalSignal);
    raise(g_fatalSignal);
    _exit(EXIT_FAILURE);
}

void OnFatalSignal(int signal, siginfo_t* info, void* /*context*/) {
    if (int none = 0; g_fatalSignal.compare_exchange_strong(none, signal)) {
        t_speaksLastWords = true;
        SetHandler(SIGALRM, DieOfFirstSignal);
        Unblock(SIGALRM);
        alarm(kPatienceSeconds);
        if (const auto* lastWords = g_lastWords.load()) (*lastWords)(g_uncaughtException);
        DieOfFirstSignal();
    }

    // Only a crash of the last words themselves cuts them short: not a signal sent twice, nor a
    // second thread that trips over the same fault.
    if (info->si_code == SI_USER) return;
    while (!t_speaksLastWords) pause();
    DieOfFirstSignal();
}

/// The former handler says what was thrown, and its abort leads to OnFatalSignal.
[[noreturn]] void OnTerminate() {
    g_uncaughtException = true;
    if (g_formerTerminate) g_formerTerminate();
    std::abort();
}

}  // namespace

CrashCatcher::CrashCatcher(LastWords lastWords) : m_lastWords(std::move(lastWords)) {
    g_lastWords = &m_lastWords;
    const stack_t stack{.ss_sp = g_stack.data(), .ss_size = g_stack.size()};
    sigaltstack(&stack, &g_formerStack);
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER | SA_RESTART;
    for (size_t i = 0; i < kFatalSignals.size(); ++i) {
        sigaction(kFatalSignals[i], &action, &g_formerActions[i]);
    }
    g_formerTerminate = std::set_terminate(OnTerminate);
}

CrashCatcher::~CrashCatcher() {
    std::set_terminate(g_formerTerminate);
    for (size_t i = 0; i < kFatalSignals.size(); ++i) {
        sigaction(kFatalSignals[i], &g_formerActions[i], nullptr);
    }
    sigaltstack(&g_formerStack, nullptr);
    g_lastWords = nullptr;
}

}  // namespace ham
