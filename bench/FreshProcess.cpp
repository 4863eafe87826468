/*
 * Each measurement registers a job under a name; Run starts this executable again with that name,
 * and the copy prints its figures as JSON for the parent to read.
 */
#include "bench/FreshProcess.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "support/GameDriver.h"

namespace ham {
namespace {

constexpr std::string_view kOption = "--fresh-process";

// Local to the function so that it exists when the first namespace-scope measurement registers
// itself, whichever file that is in.
std::map<std::string, FreshProcess::Job>& AllJobs() {
    static std::map<std::string, FreshProcess::Job> jobs;
    return jobs;
}

}  // namespace

FreshProcess::FreshProcess(std::string name, Job job) : m_name{std::move(name)} {
    AllJobs()[m_name] = job;
}

FreshProcess::Figures FreshProcess::Run() const {
    // The pid is filled in here because /proc/self would be the shell.
    const std::string command = fmt::format("exec /proc/{}/exe {} {}", getpid(), kOption, m_name);
    if (FILE* output = popen(command.c_str(), "r")) {
        const auto figures = nlohmann::json::parse(output, nullptr, /*allow_exceptions=*/false);
        if (pclose(output) == 0 && figures.is_object()) return figures.get<Figures>();
    }
    ReportFailure("The process for " + m_name + " failed");
    return {};
}

bool FreshProcess::RunIfAsked(std::span<char*> arguments) {
    if (arguments.size() != 2 || arguments[0] != kOption) return false;
    fmt::print("{}\n", nlohmann::json(AllJobs().at(arguments[1])()).dump());
    return true;
}

}  // namespace ham
