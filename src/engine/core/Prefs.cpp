#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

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

bool WriteAndSync(const std::string& path, std::string_view content) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        content.remove_prefix(static_cast<size_t>(written));
    }
    const bool synced = content.empty() && fsync(file) == 0;
    return close(file) == 0 && synced;
}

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

void Prefs::Load(const std::string& folder) {
    m_folder = folder;
    if (folder.empty() || LoadFile(folder + kSaveFile)) return;
    if (LoadFile(folder + kLastGoodFile)) Log::Warning("Loaded the last good save");
}

bool Prefs::LoadFile(const std::string& path) {
    if (!Exists(path)) return false;
    if (const auto text = ReadFile(path); text && FromJson(*text)) return true;
    if (!SetAside(path)) m_blocked = true;
    return false;
}

bool Prefs::Flush() {
    if (m_folder.empty()) return true;
    if (m_blocked) {
        Log::Error("Could not save to {}: an unreadable save is in the way", m_folder);
        return false;
    }

    // Between the two renames only the last good file exists, and Load falls back on that.
    const std::string save = m_folder + kSaveFile;
    const std::string fresh = m_folder + kNewFile;
    const int folder = OpenFolder(m_folder);
    const bool saved =
        folder >= 0 && WriteAndSync(fresh, ToJson()) &&
        (rename(save.c_str(), (m_folder + kLastGoodFile).c_str()) == 0 || errno == ENOENT) &&
        rename(fresh.c_str(), save.c_str()) == 0;
    if (saved) {
        fsync(folder);
    } else {
        Log::Error("Could not save to {}: {}", m_folder, std::strerror(errno));
        unlink(fresh.c_str());
    }
    if (folder >= 0) close(folder);
    return saved;
}

bool Prefs::FromJson(std::string_view text) {
    const Json save = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    for (const char* section : kSections) {
        if (!save.contains(section) || !save[section].is_object()) return false;
    }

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
    Json save;
    for (const char* section : kSections) save[section] = Json::object();
    for (const auto& [key, stored] : m_values) {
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

void Prefs::Set(std::string_view key, Stored value) {
    if (const auto found = m_values.find(key); found != m_values.end()) {
        found->second = std::move(value);
    } else {
        m_values.emplace(key, std::move(value));
    }
}

SaveLock::SaveLock(const std::string& folder) : m_descriptor(OpenFolder(folder)) {
    m_heldElsewhere =
        m_descriptor >= 0 && flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

SaveLock::~SaveLock() {
    if (m_descriptor >= 0) close(m_descriptor);
}

}  // namespace ham
