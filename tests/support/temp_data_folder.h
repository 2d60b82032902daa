#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/io/local_files.h"

namespace hb {

/// An empty folder that is the data folder from now on, and is deleted with this object.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "hullbreak-test-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot create " + pattern);
        path = pattern;
        DataFolder::SetPath(path);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    ~TempDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

}  // namespace hb
