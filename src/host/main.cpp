/*
 * Starts the game and turns an exception on the way into a failure report and exit status. Play
 * gathers the folders and services, takes the save lock and runs the host; SDL is shut down only
 * after all of these are gone.
 */
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/core/Prefs.h"
#include "host/DesktopHost.h"
#include "host/StartFailure.h"
#include "host/services/DesktopServices.h"

namespace ham {
namespace {

constexpr const char* kStartScene = "Scenes/Start";

std::filesystem::path TakePath(char* fromSdl) {
    const std::unique_ptr<char, void (*)(void*)> owned{fromSdl, SDL_free};
    return owned ? owned.get() : "";
}

std::string FindAssets() {
    // Without a base path this becomes a relative "assets", looked up in the working directory.
    const std::filesystem::path folder = TakePath(SDL_GetBasePath()) / "assets";
    if (!is_directory(folder)) throw std::runtime_error{"There is no folder " + folder.string()};
    return folder;
}

std::string FindSaveFolder() {
    const std::filesystem::path folder = TakePath(SDL_GetPrefPath(nullptr, "hamworks"));
    if (folder.empty()) {
        throw std::runtime_error{fmt::format("There is nowhere to save. ({})", SDL_GetError())};
    }
    // SDL ends the path with a separator, and this only drops it: "/home/me/save/" becomes
    // "/home/me/save".
    return folder.parent_path();
}

void Play() {
    AppConfig config{.assetFolder = FindAssets(),
                     .saveFolder = FindSaveFolder(),
                     .services = MakeDesktopServices()};
    // Reads the folder before config is moved from, and outlives the host below.
    const SaveLock lock{config.saveFolder};
    if (lock.IsHeldElsewhere()) throw std::runtime_error{"The game is already running."};
    DesktopHost{std::move(config)}.Run(kStartScene);
}

}  // namespace
}  // namespace ham

int main() {
    int status = EXIT_SUCCESS;
    try {
        ham::Play();
    } catch (const std::exception& error) {
        ham::ReportStartFailure(error.what());
        status = EXIT_FAILURE;
    }
    SDL_Quit();
    return status;
}
