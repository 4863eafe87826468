/*
 * Puts typed reads and writes on top of the run's preference store and keeps no state of its own.
 * Booleans are stored as the integers 0 and 1, while doubles, stamps and dates are stored as text,
 * so a key has to be read by the counterpart of the function that wrote it. Setters only change
 * the store; the save functions write it out.
 */
#include "base/LocalSave.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Text.h"

namespace ham::LocalSave {

int GetInt(std::string_view key, int fallback) {
    return Prefs::Instance().GetInt(key, fallback);
}

void SetInt(std::string_view key, int value) {
    Prefs::Instance().SetInt(key, value);
}

bool GetBool(std::string_view key, bool fallback) {
    // A stored 2 reads as false even when the fallback is true, since the fallback counts only for
    // a missing key.
    return GetInt(key, fallback ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

float GetFloat(std::string_view key, float fallback) {
    return Prefs::Instance().GetFloat(key, fallback);
}

void SetFloat(std::string_view key, float value) {
    Prefs::Instance().SetFloat(key, value);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Prefs::Instance().GetString(key, fallback);
}

void SetString(std::string_view key, std::string value) {
    Prefs::Instance().SetString(key, std::move(value));
}

double GetDouble(std::string_view key, double fallback) {
    // The fallback takes the same way through text as a saved value: with 2.5 as fallback, a
    // missing key parses "2.5", while a stored "abc" fails to parse and gives 0.
    return ParseNumber<double>(GetString(key, ToText(fallback))).value_or(0);
}

void SetDouble(std::string_view key, double value) {
    SetString(key, ToText(value));
}

int64_t GetStamp(std::string_view key) {
    // The end of the year 9999: within it, differences of stamps cannot overflow.
    constexpr int64_t kLastStamp = 253'402'300'799;
    const int64_t stamp = ParseNumber<int64_t>(GetString(key)).value_or(0);
    // Bounded on both sides, so two accepted stamps differ by at most 506'804'601'598, far within
    // int64_t.
    return stamp >= -kLastStamp && stamp <= kLastStamp ? stamp : 0;
}

void SetStamp(std::string_view key, int64_t seconds) {
    SetString(key, ToText(seconds));
}

std::optional<DateTime> GetDate(std::string_view key) {
    return ParseDate(GetString(key));
}

void SetDate(std::string_view key, DateTime date) {
    SetString(key, DateText(date));
}

double HeldTo(std::string_view key, double amount, double most) {
    // A NaN fails this comparison too and is held to the limit. The result is only returned; the
    // store keeps the old amount until the caller saves a new one.
    if (amount <= most) return amount;
    Log::Warning("The saved {} of {} is more than play can reach, and is held to {}", key,
                 ToText(amount), ToText(most));
    return most;
}

bool HasKey(std::string_view key) {
    return Prefs::Instance().HasKey(key);
}

void SaveAll() {
    Prefs::Instance().Flush();
}

void SaveInBackground() {
    Prefs::Instance().FlushInBackground();
}

void SaveAtCrash() {
    // Does not go through Instance as the other functions do: a crash can come while no store
    // lives, and then nothing is written.
    if (Prefs* prefs = Prefs::Live()) prefs->FlushAtCrash();
}

void HandOverAtCrash() {
    Prefs::Instance().HandOver();
}

void DeleteAll() {
    Prefs::Instance().DeleteAll();
}

}  // namespace ham::LocalSave
