#pragma once

#include <filesystem>
#include <string>

#include "core/data/data_catalogue.h"
#include "platform/render/texture.h"

namespace hb {

/// The portraits kept on the device, one PNG file for each skin.
class PortraitCache {
public:
    static std::filesystem::path Folder();
    static std::string FileName(const DataSkin& skin);
    /// Null when the file is missing or unreadable.
    static TexturePtr Load(const DataSkin& skin);
};

}  // namespace hb
