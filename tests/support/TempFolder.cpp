/*
 * Makes a folder with a unique name under the system's temporary directory, writes files into it
 * and deletes it all when the object goes.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace ham {

namespace fs = std::filesystem;

TempFolder::TempFolder() : m_path(fs::temp_directory_path() / "hamworks-XXXXXX") {
    // mkdtemp replaces the X's in place, so m_path then holds the real name.
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make " + m_path);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void TempFolder::Write(const std::string& file, const std::string& content) const {
    const fs::path path = fs::path(m_path) / file;
    fs::create_directories(path.parent_path());
    fs::remove(path);  // never write through a link
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace ham
