/*
 * Reads the command line into Options and then either photographs one template or runs the listed
 * shots whose names match the filter. Bad arguments and failed pictures are thrown and caught in
 * main, while ReportFailure only counts, so that work can go on after it. The exit code tells
 * whether anything was reported.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <span>

#include "engine/core/Text.h"
#include "gallery/CloseUp.h"
#include "gallery/Gallery.h"

namespace ham {
namespace {

constexpr std::string_view kUsage = R"(usage:
  hamworks_gallery <folder> [part of a shot's name] [--screen 9:16|9:21|3:4|16:9...] [--height <pixels>]
  hamworks_gallery <folder> --template <path> [options]
    --yaw <degrees>  --pitch <degrees>  --zoom <factor>  --aim <x,y,z>  --size <width,height>
    --seconds <to run first>  --state <of the animators>  --set <boolean,boolean>  --play (the particles)
    --frames <of a strip>  --interval <seconds>  --with "{<parameter>: <value>}"
    --show <node,node>  --hide <node,node>  --name <of the picture>)";

// Counts the calls of ReportFailure; main succeeds only if it is still 0.
int g_failures = 0;

struct Options {
    std::string folder;
    std::string filter;
    Vec2 shape{9, 16};
    float height = 960;
    CloseUp closeUp;
};

// Reads exactly Count numbers: "1,2,3" suits an aim, but "1,2" or "1,x,3" throws with the usage.
template <int Count>
glm::vec<Count, float> Numbers(std::string_view text, char separator = ',') {
    const std::vector<std::string_view> parts = Split(text, separator);
    glm::vec<Count, float> numbers{0};
    for (int i = 0; i < Count; ++i) {
        const auto number = parts.size() == Count ? ParseNumber<float>(parts[i]) : std::nullopt;
        if (!number) throw std::runtime_error{fmt::format("Cannot read '{}'.\n{}", text, kUsage)};
        numbers[i] = *number;
    }
    return numbers;
}

std::vector<std::string> Names(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    return {parts.begin(), parts.end()};
}

// The maps point into the options, so a plain text, number or list option needs only an entry
// here. Those of another type have branches of their own below.
void SetOption(Options& options, std::string_view option, std::string_view text) {
    CloseUp& closeUp = options.closeUp;
    const std::map<std::string_view, std::string*> texts{{"--template", &closeUp.path},
                                                         {"--name", &closeUp.name},
                                                         {"--with", &closeUp.with},
                                                         {"--state", &closeUp.state}};
    const std::map<std::string_view, float*> numbers{
        {"--height", &options.height},   {"--yaw", &closeUp.yaw},
        {"--pitch", &closeUp.pitch},     {"--zoom", &closeUp.zoom},
        {"--seconds", &closeUp.seconds}, {"--interval", &closeUp.interval}};
    const std::map<std::string_view, std::vector<std::string>*> lists{
        {"--show", &closeUp.show}, {"--hide", &closeUp.hide}, {"--set", &closeUp.set}};

    if (lists.contains(option)) {
        *lists.at(option) = Names(text);
    } else if (texts.contains(option)) {
        *texts.at(option) = text;
    } else if (numbers.contains(option)) {
        *numbers.at(option) = Numbers<1>(text).x;
    } else if (option == "--screen") {
        options.shape = Numbers<2>(text, ':');
    } else if (option == "--size") {
        closeUp.size = Numbers<2>(text);
    } else if (option == "--aim") {
        closeUp.aim = Numbers<3>(text);
    } else if (option == "--frames") {
        // Read as a float and cut to a whole number, so 2.9 gives 2 frames.
        closeUp.frames = static_cast<int>(Numbers<1>(text).x);
    } else {
        throw std::runtime_error{std::string{kUsage}};
    }
}

Options ReadOptions(std::span<char*> arguments) {
    // The folder comes first, and anything that starts with a dash is taken for a misplaced
    // option.
    if (arguments.empty() || arguments[0][0] == '-') throw std::runtime_error{std::string{kUsage}};
    Options options{.folder = arguments[0]};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!argument.starts_with("--")) {
            // A later bare word replaces an earlier one; the filter is a single piece of text.
            options.filter = argument;
        } else if (argument == "--play") {
            options.closeUp.playParticles = true;
        } else {
            // The next argument is the value whatever it looks like, so "--yaw -30" works.
            if (++i == arguments.size()) throw std::runtime_error{std::string{kUsage}};
            SetOption(options, argument, arguments[i]);
        }
    }
    return options;
}

bool Matches(std::string_view name, std::string_view filter) {
    // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
    // parameter.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // An empty filter matches all names. Otherwise the filter may stand anywhere in the name, in
    // either case: "arm" finds "FarmAtNight".
    return filter.empty() || !std::ranges::search(name, filter, {}, lower, lower).empty();
}

void Run(const Options& options) {
    // The shape is only a ratio: 9:16 at height 960 gives 540 by 960, and 9:21 gives 411 by 960
    // after rounding.
    Gallery gallery{options.folder, glm::round(options.shape / options.shape.y * options.height)};
    // A template takes precedence over the filter, and no listed shot runs. The start of its path
    // decides between interface and model.
    if (options.closeUp.path.starts_with("ui/")) return options.closeUp.ShootInterface(gallery);
    if (!options.closeUp.path.empty()) return options.closeUp.Shoot(gallery);

    bool found = false;
    for (const auto& [name, shot] : AllShots()) {
        if (!Matches(name, options.filter)) continue;
        found = true;
        // An exception from a shot ends the whole run, whereas a reported failure lets the next
        // shot start.
        shot(gallery);
    }
    if (found) return;
    // Reported, not just printed, so that a mistyped name makes the program fail.
    ReportFailure("No shot has that in its name. There are:");
    for (const auto& [name, shot] : AllShots()) fmt::print(stderr, "  {}\n", name);
}

}  // namespace

void ReportFailure(const std::string& what) {
    ++g_failures;
    fmt::print(stderr, "{}\n", what);
}

}  // namespace ham

int main(int argc, char** argv) {
    try {
        ham::Run(ham::ReadOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        ham::ReportFailure(error.what());
    }
    return ham::g_failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
