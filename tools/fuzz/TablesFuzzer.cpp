#include <algorithm>
#include <filesystem>

#include "framework/data/RefDataMgr.h"
#include "fuzz/Fuzzing.h"
#include "support/TempFolder.h"

namespace ham {

/// The input's first line, which the loader skips, names the table that it stands in for.
void Fuzz(std::string_view input) {
    const std::string name(input.substr(0, std::min<size_t>(input.find('\n'), 32)));
    if (!std::ranges::all_of(name, [](char c) { return c >= 'a' && c <= 'z'; })) return;

    static const TempFolder assets;
    const std::string file = "refdata/" + name + ".txt";
    assets.Write(file, std::string(input));
    {
        App app{QuietConfig(assets.Path())};
        Scope scope;
        const RoutineHandle loading = StartRoutine(scope, RefDataMgr::Init());
        while (loading.IsRunning()) app.Step(0.1f);
    }
    std::filesystem::remove(assets.Path() + "/" + file);
}

}  // namespace ham
