#pragma once

#include <string>

namespace ham {

/// A new empty folder, removed with all that it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    /// Writes `file` below the folder, making the folders between.
    void Write(const std::string& file, const std::string& content) const;

private:
    std::string m_path;
};

}  // namespace ham
