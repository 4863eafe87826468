/*
 * Loads the input into a store that already holds a value and checks that a refused input changes
 * nothing, and that the store's own JSON loads again to the same JSON. Then it reads three keys as
 * each kind of value that is kept as text.
 */
#include "base/LocalSave.h"
#include "engine/core/Prefs.h"
#include "engine/core/Text.h"
#include "fuzz/Fuzzing.h"
#include "support/GameDriver.h"

namespace ham {
namespace {

/// Numbers, stamps and dates are saved as text.
void ReadAsEachKind(std::string_view key) {
    NumberText(LocalSave::GetDouble(key), "#0");
    LocalSave::GetStamp(key);
    if (const auto date = LocalSave::GetDate(key); date && ParseDate(DateText(*date)) != date) {
        ReportFailure("A date does not survive being saved again");
    }
}

}  // namespace

void Fuzz(std::string_view input) {
    const App app{QuietConfig("")};
    Prefs& prefs = Prefs::Instance();
    // Gives the store something to lose, or a refused input that emptied it could pass unnoticed.
    prefs.SetInt("Earlier", 1);
    const std::string earlier = prefs.ToJson();
    const bool taken = prefs.FromJson(input);

    const std::string saved = prefs.ToJson();
    if (!taken && saved != earlier) ReportFailure("A refused file changed the store");
    // This runs after a refusal too, on the earlier store.
    if (!prefs.FromJson(saved) || prefs.ToJson() != saved) {
        ReportFailure("What was loaded does not survive being saved again: " + saved);
    }
    for (const char* key : {"amount", "stamp", "date"}) ReadAsEachKind(key);
}

}  // namespace ham
