#pragma once

#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/App.h"

namespace ham {

/// The preference store: ints, floats and texts by key, in memory until it is flushed. A key that
/// is absent, or holds another kind, reads as the fallback. It belongs to the thread that made it,
/// the one that plays; only the crash save may come from another.
class Prefs : public Singleton<Prefs> {
public:
    Prefs();
    /// Whatever FlushInBackground was given is on the disk by the time this returns.
    ~Prefs();

    /// Reads the save in `folder`. An unreadable one is set aside and the last good one is used.
    void Load(const std::string& folder);
    /// Replaces the save in one step, before it returns. A write in the background that has not
    /// begun is dropped, and one under way is waited for. A failure is logged and leaves the old
    /// save whole.
    bool Flush();
    /// Takes the content now, and leaves the writing to a thread of the store's own: one write at
    /// a time, and a newer content replaces one that still waits.
    void FlushInBackground();
    /// Ends the writing as the end of the process does: a write that waits in the background is
    /// dropped, one under way is let finish, and nothing more reaches the disk.
    void Abandon();
    /// Writes the newest whole content out from wherever a crash came, at once and taking no lock:
    /// a write that is under way, on this thread or another, is left behind, and no other write
    /// reaches the disk after it. On the thread that plays that is the store as it stands, less
    /// any change still in the making; on another, which must not read what that thread changes,
    /// it is the content that the store was last given or handed over. It may be called again, as
    /// the game's last words add to the store.
    bool FlushAtCrash();
    /// From the thread that plays, once a crash save has begun on another: the store as it stands
    /// becomes the newest whole content, for that crash save to write.
    void HandOver();
    /// The store of the run, for a crash save on any thread, which must not look it up through the
    /// App while the thread that plays may be adding to it.
    static Prefs* Live() { return s_live; }
    /// What the store was last given to write out, by a save, a crash save on the thread that
    /// plays or a hand-over; none before the first. On the thread that plays.
    std::shared_ptr<const std::string> LastGiven() const { return m_given; }

    /// Between these two the store is in the midst of one change, which is to reach the disk
    /// whole or not at all: a crash save leaves out all that was set since the outermost Begin.
    /// They nest.
    void BeginChange() { ++m_changes; }
    void EndChange();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(std::string_view key) const { return m_values.contains(key); }
    void DeleteAll();

    /// Takes the content of a save file; false, with nothing changed, when it is no save.
    bool FromJson(std::string_view text);
    std::string ToJson() const;

    /// Hears of every key that is read, stored or not: the one complete list of what a save holds.
    std::function<void(std::string_view key, bool asText)> onRead;
    /// Puts what was written to a file or folder on the disk; a slow disk can take seconds.
    std::atomic<int (*)(int descriptor)> syncFile = ::fsync;

private:
    using Stored = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Stored, std::less<>>;
    using Content = std::shared_ptr<const std::string>;
    class Writer;
    /// A crash save has the files to itself: the ordinary writes stop at their next step.
    enum class Writing { Ordinary, AtCrash };

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Stored value);
    /// What a change still in the making sets, it is about to set over this.
    void Remember(std::string_view key);
    /// The store as it stood before the change in the making.
    Values Whole() const;
    static std::string ToJson(const Values& values);
    /// Makes `content` the newest whole content, which a crash save on another thread may take.
    void Give(Content content);
    bool LoadFile(const std::string& path);
    bool LoadUnplaced();
    bool WriteFiles(std::string_view content, Writing writing);
    /// Runs one call on the files, unless an ordinary write is to end.
    template <class Call>
    bool Step(Writing writing, Call call);

    static inline std::atomic<Prefs*> s_live = nullptr;

    Values m_values;
    /// Of each key that the change in the making has set, what it held before; none where absent.
    std::map<std::string, std::optional<Stored>, std::less<>> m_before;
    int m_changes = 0;
    std::string m_folder;
    const std::thread::id m_owner = std::this_thread::get_id();
    Content m_given;
    /// The text of m_given, for a crash save on another thread.
    std::atomic<const std::string*> m_givenText = nullptr;
    /// Once a crash save has begun, what was given stays: that save may be reading any of it.
    std::atomic<bool> m_crashing = false;
    std::vector<Content> m_kept;
    /// An unreadable save that could not be moved away must not be written over.
    bool m_blocked = false;
    std::atomic<bool> m_abandoned = false;
    /// An ordinary write is in one of its steps.
    std::atomic<bool> m_stepping = false;
    /// Made by the first FlushInBackground; it goes before the folder that it writes to.
    std::unique_ptr<Writer> m_writer;
};

/// Keeps a second running copy away from a save folder for as long as it lives. It holds the file
/// beside the folder whose name is the folder's and ".lock".
class SaveLock {
public:
    explicit SaveLock(const std::string& folder);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool IsHeldElsewhere() const { return m_heldElsewhere; }

private:
    int m_descriptor = -1;
    bool m_heldElsewhere = false;
};

}  // namespace ham
