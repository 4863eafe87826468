#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

/// The game's typed access to the preference store. Only the saves touch storage.
namespace ham::LocalSave {

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

/// True only for a stored 1.
bool GetBool(std::string_view key, bool fallback = false);
void SetBool(std::string_view key, bool value);

float GetFloat(std::string_view key, float fallback = 0);
void SetFloat(std::string_view key, float value);

std::string GetString(std::string_view key, std::string_view fallback = "");
void SetString(std::string_view key, std::string value);

/// Stored as text. Text that is no number reads as 0, not as the fallback.
double GetDouble(std::string_view key, double fallback = 0);
void SetDouble(std::string_view key, double value);

/// A time stamp in Unix seconds, stored as text. One that is missing, is no number or lies
/// outside the calendar reads as 0.
int64_t GetStamp(std::string_view key);
void SetStamp(std::string_view key, int64_t seconds);

/// Stored as text. One that does not parse counts as missing.
std::optional<DateTime> GetDate(std::string_view key);
void SetDate(std::string_view key, DateTime date);

/// A saved amount held to `most`, all that play can reach; more comes only from a damaged save,
/// which is logged as a warning under `key`.
double HeldTo(std::string_view key, double amount, double most);
template <std::integral T>
T HeldTo(std::string_view key, T amount, T most) {
    return amount <= most ? amount
                          : static_cast<T>(HeldTo(key, static_cast<double>(amount),
                                                  static_cast<double>(most)));
}

/// The most that a saved count or balance holds, however long it is played: half of what an int
/// takes, so that whatever play adds to it at once still fits.
inline constexpr int kMostCount = std::numeric_limits<int>::max() / 2;

bool HasKey(std::string_view key);
/// Writes the store out before it returns.
void SaveAll();
/// Takes the store as it stands and writes it out on another thread, so that play does not wait.
void SaveInBackground();
/// Writes the newest whole state out from a crash, on whatever thread it came, waiting for no
/// other write: on the thread that plays, the store as it stands, less a payment still in the
/// making; on another, what the store was last given or handed over.
void SaveAtCrash();
/// On the thread that plays, while a crash save waits on another: hands the store as it stands to
/// that save.
void HandOverAtCrash();
void DeleteAll();

}  // namespace ham::LocalSave
