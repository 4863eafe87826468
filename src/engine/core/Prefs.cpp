#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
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

/// How long the UTF-8 sequence at the start of `text` is; 0 where it is none.
size_t Utf8Length(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto follows = [&](size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    const auto second = [&](unsigned char low, unsigned char high) {
        return text.size() > 1 && byte(1) >= low && byte(1) <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead == 0xE0) return second(0xA0, 0xBF) && follows(2) ? 3 : 0;
    if (lead == 0xED) return second(0x80, 0x9F) && follows(2) ? 3 : 0;
    if (lead >= 0xE1 && lead <= 0xEF) return follows(1) && follows(2) ? 3 : 0;
    if (lead == 0xF0) return second(0x90, 0xBF) && follows(2) && follows(3) ? 4 : 0;
    if (lead == 0xF4) return second(0x80, 0x8F) && follows(2) && follows(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return follows(1) && follows(2) && follows(3) ? 4 : 0;
    return 0;
}

/// As a JSON string. A byte that begins no UTF-8 sequence becomes U+FFFD, as it reads back.
void AppendQuoted(std::string& text, std::string_view value) {
    text += '"';
    while (!value.empty()) {
        const size_t length = Utf8Length(value);
        const char c = value.front();
        if (length == 0) {
            text += "\uFFFD";
        } else if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr std::string_view kDigits = "0123456789abcdef";
            text += "\\u00";
            text += kDigits[c >> 4];
            text += kDigits[c & 0xF];
        } else {
            text.append(value.substr(0, length));
        }
        value.remove_prefix(std::max<size_t>(length, 1));
    }
    text += '"';
}

template <class Number>
void AppendNumber(std::string& text, Number value) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), end);
}

void AppendValue(std::string& text, int value) {
    AppendNumber(text, value);
}

// The shortest text that reads back as the same float, and as a float, so that -0 keeps its sign;
// JSON has no word for the infinite ones.
void AppendValue(std::string& text, float value) {
    if (!std::isfinite(value)) {
        text += "null";
        return;
    }
    const size_t start = text.size();
    AppendNumber(text, value);
    if (text.find_first_of(".e", start) == std::string::npos) text += ".0";
}

void AppendValue(std::string& text, const std::string& value) {
    AppendQuoted(text, value);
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

/// The thread that writes the saves of FlushInBackground. The thread that plays hands it a save
/// and goes on: it takes no lock that the writer holds while it writes, and while the game saves
/// now and then it makes no call to wake the writer either, which looks for a new save every little
/// while. On a busy processor, a lock may be held by the writer just as the system has given the
/// processor to another, and a wake-up is a moment at which the system may take it from the frame.
class Prefs::Writer {
public:
    explicit Writer(Prefs& prefs) : m_prefs(prefs), m_thread([this] { WriteAll(); }) {}

    /// Writes what still waits, then stops.
    ~Writer() {
        m_stopping = true;
        Wake();
        m_thread.join();
        delete m_waiting.exchange(nullptr);
    }

    void Post(Content content) {
        // One that the writer has not taken yet is older, and will never be written.
        delete m_waiting.exchange(new Content(std::move(content)));
        // Either the writer has said that it sleeps, or it sees the save when it looks.
        if (m_asleep) Wake();
    }

    /// Drops what waits, and waits for the write under way. The files are the caller's until it
    /// lets the lock go.
    std::unique_lock<std::mutex> TakeFiles() {
        delete m_waiting.exchange(nullptr);
        return std::unique_lock{m_files};
    }

private:
    /// How often the writer looks for a save, and for how long after the last one it does so
    /// before it sleeps until it is woken: longer than a game in play goes without saving.
    static constexpr std::chrono::milliseconds kLookEvery{20};
    static constexpr std::chrono::seconds kSleepAfter{60};

    void Wake() {
        // Taken so that the writer is either waiting or yet to look at what wakes it.
        { const std::lock_guard lock{m_mutex}; }
        m_wake.notify_one();
    }

    void WriteAll() {
        // Woken as an ordinary thread, the writer would take the processor from the frame that is
        // running, and on a busy machine that frame then waits for others too. So it waits as a
        // batch thread, which wakes without taking the processor from anyone, and writes as an
        // ordinary one, which a busy neighbour cannot starve, nor hold up for a whole slice at
        // each step that waits for the disk.
        const sched_param none{};
        const auto runAs = [&](int policy) {
            pthread_setschedparam(pthread_self(), policy, &none);
        };
        runAs(SCHED_BATCH);
        auto lastSave = std::chrono::steady_clock::now();
        while (true) {
            // Read first, so that whatever was posted before the end is taken below.
            const bool stopping = m_stopping;
            {
                // Locked before the save is taken, so that TakeFiles cannot slip in between.
                const std::lock_guard files{m_files};
                if (const std::unique_ptr<Content> content{m_waiting.exchange(nullptr)}) {
                    runAs(SCHED_OTHER);
                    m_prefs.WriteFiles(**content, Writing::Ordinary);
                    runAs(SCHED_BATCH);
                    lastSave = std::chrono::steady_clock::now();
                }
            }
            if (stopping) return;

            std::unique_lock lock{m_mutex};
            if (std::chrono::steady_clock::now() - lastSave < kSleepAfter) {
                m_wake.wait_for(lock, kLookEvery, [this] { return m_stopping.load(); });
            } else {
                m_asleep = true;
                m_wake.wait(lock, [this] { return m_stopping || m_waiting; });
                m_asleep = false;
            }
        }
    }

    Prefs& m_prefs;
    /// The newest save, which the writer has not taken yet.
    std::atomic<Content*> m_waiting = nullptr;
    std::atomic<bool> m_asleep = false;
    std::atomic<bool> m_stopping = false;
    /// Keeps a wake-up from coming between the writer's last look and its wait.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    /// Held while the save files are being written.
    std::mutex m_files;
    std::thread m_thread;
};

Prefs::Prefs() {
    s_live = this;
}

Prefs::~Prefs() {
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
        const auto content =
            std::make_shared<const std::string>(m_changes > 0 ? ToJson(Whole()) : ToJson());
        Give(content);
        return WriteFiles(*content, Writing::AtCrash);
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

// Written out directly, as the frame that saves in play makes the text: a document built first
// would cost it ten times as long. The sections come in the order of their names.
std::string Prefs::ToJson(const Values& values) {
    std::string text = "{";
    for (const size_t kind : {1, 0, 2}) {
        text += kind == 1 ? "\n " : ",\n ";
        AppendQuoted(text, kSections[kind]);
        text += ": {";
        bool first = true;
        for (const auto& [key, stored] : values) {
            if (stored.index() != kind) continue;
            text += std::exchange(first, false) ? "\n  " : ",\n  ";
            AppendQuoted(text, key);
            text += ": ";
            std::visit([&](const auto& value) { AppendValue(text, value); }, stored);
        }
        text += first ? "}" : "\n }";
    }
    text += "\n}\n";
    return text;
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
