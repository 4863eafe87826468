#pragma once

#include <map>
#include <span>
#include <string>

namespace ham {

/// A measurement that runs in a new copy of this program, where nothing is loaded or cached yet.
/// Define one at namespace scope, so that the copy knows it too.
class FreshProcess {
public:
    using Figures = std::map<std::string, double>;
    using Job = Figures (*)();

    FreshProcess(std::string name, Job job);

    /// Starts the copy and waits for its figures. It is a failure when the copy fails.
    Figures Run() const;

    /// In the copy: does the job that the arguments name. False when they name none.
    static bool RunIfAsked(std::span<char*> arguments);

private:
    std::string m_name;
};

}  // namespace ham
