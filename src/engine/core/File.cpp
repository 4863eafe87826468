/*
 * Reads a file in blocks of bytes, unchanged, and closes it on each way out.
 */
#include "engine/core/File.h"

#include <array>
#include <cstdio>
#include <memory>

namespace ham {

std::optional<std::string> ReadFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               std::fclose);
    if (!file) return std::nullopt;

    std::string content;
    std::array<char, 16384> block;
    while (const size_t size = std::fread(block.data(), 1, block.size(), file.get())) {
        content.append(block.data(), size);
    }
    // A read of 0 bytes means either the end or a failure; what was read before a failure is
    // dropped.
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

}  // namespace ham
