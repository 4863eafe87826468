#include "host/StartFailure.h"

#include <SDL.h>
#include <fmt/core.h>

#include <string>

namespace ham {

void ReportStartFailure(std::string_view why) {
    fmt::print(stderr, "Hamworks cannot run. {}\n", why);
    // Without a display the box cannot open, and standard error has said it all.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hamworks cannot run", std::string{why}.c_str(),
                             nullptr);
}

}  // namespace ham
