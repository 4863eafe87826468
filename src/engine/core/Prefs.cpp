#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/core/File.h"

namespace ham {
namespace {

using Json = nlohmann::json;

constexpr const char* kSaveFile = "/prefs.json";
constexpr const char* kLastGoodFile = "/prefs.json.bak";
constexpr const char* kNewFile = "/prefs.json.new";
/// In the order of the stored kinds.
constexpr std::array kSections{"ints", "floats", "strings"};

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

int OpenFolder(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// Gives the open file, or -1 when it could not be written whole.
int WriteWhole(const std::string& path, std::string_view content) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return -1;
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        content.remove_prefix(static_cast<size_t>(written));
    }
    if (content.empty()) return file;
    close(file);
    return -1;
}

/// Whether a text is a save, as FromJson takes it.
bool IsSave(const Json& save) {
    return std::ranges::all_of(kSections, [&](const char* section) {
        return save.contains(section) && save[section].is_object();
    });
}

bool IsSave(const std::optional<std::string>& text) {
    return text && IsSave(Json::parse(*text, nullptr, /*allow_exceptions=*/false));
}

/// Set while this thread is in a step of writing the save files.
thread_local bool t_inStep = false;

bool SetAside(const std::string& path) {
    std::string aside;
    for (int n = 1; Exists(aside = fmt::format("{}.unreadable-{}", path, n));) ++n;
    Log::Warning("The save {} cannot be read; setting it aside as {}", path, aside);
    return rename(path.c_str(), aside.c_str()) == 0;
}

template <class T>
bool Fits(const Json& number) {
    return std::abs(number.get<double>()) <= std::numeric_limits<T>::max() ||
           number.get<double>() == std::numeric_limits<T>::lowest();
}

}  // namespace

/// The thread that writes the saves of FlushInBackground.
class Prefs::Writer {
public:
    explicit Writer(Prefs& prefs) : m_prefs(prefs), m_thread([this] { WriteAll(); }) {}

    /// Writes what still waits, then stops.
    ~Writer() {
        {
            const std::lock_guard lock{m_mutex};
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void Post(Content content) {
        {
            const std::lock_guard lock{m_mutex};
            m_waiting = std::move(content);
        }
        m_wake.notify_one();
    }

    /// Drops what waits, and waits for the write under way. The files are the caller's until it
    /// lets the lock go.
    std::unique_lock<std::mutex> TakeFiles() {
        {
            const std::lock_guard lock{m_mutex};
            m_waiting.reset();
        }
        return std::unique_lock{m_files};
    }

private:
    // The two locks are taken in one order: the content, then the files.
    void WriteAll() {
        // Woken as an ordinary thread, the writer would take the processor from the frame that
        // woke it, and on a busy machine that frame then waits for others too. As a batch thread
        // it waits for the frame to give the processor up, and then has its fair share of it, which
        // an idle one would not have beside any busy neighbour.
        const sched_param none{};
        pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
        while (true) {
            Content content;
            std::unique_lock files{m_files, std::defer_lock};
            {
                std::unique_lock lock{m_mutex};
                m_wake.wait(lock, [this] { return m_waiting || m_stopping; });
                if (!m_waiting) return;
                content = std::move(*m_waiting);
                m_waiting.reset();
                // Taken before the content is let go of, so that TakeFiles cannot slip in between.
                files.lock();
            }
            m_prefs.WriteFiles(*content, Writing::Ordinary);
        }
    }

    Prefs& m_prefs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Content> m_waiting;
    bool m_stopping = false;
    /// Held while the save files are being written.
    std::mutex m_files;
    std::thread m_thread;
};

Prefs::Prefs() {
    s_live = this;
}

Prefs::~Prefs() {
    m_writer.reset();
    Prefs* self = this;
    s_live.compare_exchange_strong(self, nullptr);
}

void Prefs::Load(const std::string& folder) {
    m_folder = folder;
    if (folder.empty()) return;
    if (LoadUnplaced() || LoadFile(folder + kSaveFile)) return;
    if (LoadFile(folder + kLastGoodFile)) Log::Warning("Loaded the last good save");
}

// A save is written whole under its temporary name, then the placed one is moved aside and the new
// one into place. A new file that reads whole is therefore the newest save there is: a run that
// ended before or between the two moves left it. It is moved on into place, or the next save would
// write over it before the last good one is replaced.
bool Prefs::LoadUnplaced() {
    const std::string fresh = m_folder + kNewFile;
    const std::string save = m_folder + kSaveFile;
    const auto text = ReadFile(fresh);
    if (!text || !FromJson(*text)) return false;
    Log::Warning("Loaded the save that was being put in place");
    // A damaged save must not take the place of the last good one.
    if (IsSave(ReadFile(save))) {
        rename(save.c_str(), (m_folder + kLastGoodFile).c_str());
    } else if (Exists(save)) {
        SetAside(save);
    }
    rename(fresh.c_str(), save.c_str());
    return true;
}

bool Prefs::LoadFile(const std::string& path) {
    if (!Exists(path)) return false;
    if (const auto text = ReadFile(path); text && FromJson(*text)) return true;
    if (!SetAside(path)) m_blocked = true;
    return false;
}

bool Prefs::Flush() {
    std::unique_lock<std::mutex> files;
    if (m_writer) files = m_writer->TakeFiles();
    const auto content = std::make_shared<const std::string>(ToJson());
    if (!m_abandoned) Give(content);
    return WriteFiles(*content, Writing::Ordinary);
}

void Prefs::FlushInBackground() {
    if (m_folder.empty() || m_abandoned) return;
    if (!m_writer) m_writer = std::make_unique<Writer>(*this);
    auto content = std::make_shared<const std::string>(ToJson());
    Give(content);
    m_writer->Post(std::move(content));
}

void Prefs::HandOver() {
    Give(std::make_shared<const std::string>(ToJson()));
}

// The crash save sets m_crashing before it reads the text, and this reads m_crashing after it has
// put the new text in place: so either this sees the crash and keeps what that save may be
// reading, or that save reads the new text.
void Prefs::Give(Content content) {
    m_givenText = content.get();
    if (m_crashing) m_kept.push_back(m_given);
    m_given = std::move(content);
}

void Prefs::Abandon() {
    std::unique_lock<std::mutex> files;
    if (m_writer) files = m_writer->TakeFiles();
    m_abandoned = true;
}

bool Prefs::FlushAtCrash() {
    m_crashing = true;
    m_abandoned = true;
    // A step on another thread is one short call; one on this thread was cut off by the crash.
    while (m_stepping && !t_inStep) std::this_thread::yield();
    if (std::this_thread::get_id() == m_owner) {
        return WriteFiles(m_changes > 0 ? ToJson(Whole()) : ToJson(), Writing::AtCrash);
    }
    // The disk already holds all there is until the first save.
    const std::string* given = m_givenText;
    return !given || WriteFiles(*given, Writing::AtCrash);
}

template <class Call>
bool Prefs::Step(Writing writing, Call call) {
    if (writing == Writing::AtCrash) return call();
    m_stepping = t_inStep = true;
    const bool done = !m_abandoned && call();
    m_stepping = t_inStep = false;
    return done;
}

bool Prefs::WriteFiles(std::string_view content, Writing writing) {
    if (m_folder.empty()) return true;
    if (m_blocked) {
        Log::Error("Could not save to {}: an unreadable save is in the way", m_folder);
        return false;
    }

    // Between the two renames the new file is whole, and Load takes that.
    const std::string save = m_folder + kSaveFile;
    const std::string fresh = m_folder + kNewFile;
    const int folder = OpenFolder(m_folder);
    int file = -1;
    const bool written =
        folder >= 0 && Step(writing, [&] { return (file = WriteWhole(fresh, content)) >= 0; });
    bool whole = written && syncFile.load()(file) == 0;
    if (written) whole = close(file) == 0 && whole;
    const bool saved =
        whole &&
        Step(writing,
             [&] {
                 return rename(save.c_str(), (m_folder + kLastGoodFile).c_str()) == 0 ||
                        errno == ENOENT;
             }) &&
        Step(writing, [&] { return rename(fresh.c_str(), save.c_str()) == 0; });
    if (saved) {
        syncFile.load()(folder);
    } else if (writing == Writing::Ordinary && m_abandoned) {
        // The end of the process came first, or a crash save that has the files now.
    } else {
        Log::Error("Could not save to {}: {}", m_folder, std::strerror(errno));
        // A whole new file is the newest save, which Load takes.
        if (!whole) Step(writing, [&] { return unlink(fresh.c_str()) == 0; });
    }
    if (folder >= 0) close(folder);
    return saved;
}

bool Prefs::FromJson(std::string_view text) {
    const Json save = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!IsSave(save)) return false;

    // An entry of the wrong kind costs only itself.
    m_values.clear();
    for (const auto& [key, value] : save["ints"].items()) {
        if (value.is_number_integer() && Fits<int>(value)) Set(key, value.get<int>());
    }
    for (const auto& [key, value] : save["floats"].items()) {
        if (value.is_number() && Fits<float>(value)) Set(key, value.get<float>());
    }
    for (const auto& [key, value] : save["strings"].items()) {
        if (value.is_string()) Set(key, value.get<std::string>());
    }
    return true;
}

std::string Prefs::ToJson() const {
    return ToJson(m_values);
}

std::string Prefs::ToJson(const Values& values) {
    Json save;
    for (const char* section : kSections) save[section] = Json::object();
    for (const auto& [key, stored] : values) {
        Json& entry = save[kSections[stored.index()]][key];
        std::visit([&](const auto& value) { entry = value; }, stored);
    }
    return save.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
}

template <class T>
const T* Prefs::Find(std::string_view key) const {
    if (onRead) onRead(key, std::is_same_v<T, std::string>);
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::DeleteAll() {
    for (const auto& [key, stored] : m_values) Remember(key);
    m_values.clear();
}

void Prefs::EndChange() {
    if (--m_changes == 0) m_before.clear();
}

void Prefs::Remember(std::string_view key) {
    if (m_changes == 0 || m_before.contains(key)) return;
    const auto found = m_values.find(key);
    m_before.emplace(key,
                     found == m_values.end() ? std::nullopt : std::optional<Stored>{found->second});
}

Prefs::Values Prefs::Whole() const {
    Values whole = m_values;
    for (const auto& [key, before] : m_before) {
        if (before) {
            whole.insert_or_assign(key, *before);
        } else {
            whole.erase(key);
        }
    }
    return whole;
}

void Prefs::Set(std::string_view key, Stored value) {
    Remember(key);
    if (const auto found = m_values.find(key); found != m_values.end()) {
        found->second = std::move(value);
    } else {
        m_values.emplace(key, std::move(value));
    }
}

// Deleting the save folder must not drop the lock, so it lies on a file beside the folder.
SaveLock::SaveLock(const std::string& folder) {
    std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
    if (!path.has_filename()) path = path.parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    m_descriptor = open((path.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    m_heldElsewhere =
        m_descriptor >= 0 && flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

SaveLock::~SaveLock() {
    if (m_descriptor >= 0) close(m_descriptor);
}

}  // namespace ham
