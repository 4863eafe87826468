#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace ham {

class Clock;
struct Services;

/// Everything that a run takes from the world outside.
struct AppConfig {
    std::string assetFolder;
    /// Where the preference store lives; with none it stays in memory.
    std::string saveFolder;
    /// The wall clock and time zone; with none, the machine's.
    std::shared_ptr<Clock> clock;
    /// With none, every run differs.
    std::optional<uint32_t> randomSeed;
    std::shared_ptr<Services> services;
    LogSink log;
};

/// One run of a game. It owns the scene, the store and every singleton; destroying it frees them
/// all. Only one App lives at a time.
class App {
public:
    explicit App(AppConfig config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static bool IsRunning() { return s_current != nullptr; }
    static App& Current() { return *s_current; }

    const AppConfig& Config() const { return m_config; }

    /// Advances everything by one frame, `seconds` of real time after the last.
    void Step(float seconds);

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();

    /// This run's one T, made on first use.
    template <class T>
    T& Get() {
        static const size_t slot = NewSlot();
        if (slot >= m_singletons.size() || !m_singletons[slot]) Keep(slot, std::make_shared<T>());
        return *static_cast<T*>(m_singletons[slot].get());
    }

private:
    static size_t NewSlot();
    void Keep(size_t slot, std::shared_ptr<void> singleton);

    static inline App* s_current = nullptr;

    AppConfig m_config;
    std::vector<std::shared_ptr<void>> m_singletons;
    std::vector<size_t> m_creationOrder;
};

/// A class with one instance for each run, made on first use and owned by the App.
template <class T>
class Singleton : public Tracked {
public:
    static T& Instance() { return App::Current().Get<T>(); }
};

}  // namespace ham
