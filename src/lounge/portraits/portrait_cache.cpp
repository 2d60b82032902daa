#include "lounge/portraits/portrait_cache.h"

#include "platform/io/local_files.h"
#include "platform/text/text.h"

namespace hb {

std::filesystem::path PortraitCache::Folder() { return DataFolder::Path() / "Skins"; }

std::string PortraitCache::FileName(const DataSkin& skin) {
    return fmt::format("T{}M{}P{}M{}.png", skin.tank_id, skin.mesh_id, skin.palette_id, skin.material_id);
}

TexturePtr PortraitCache::Load(const DataSkin& skin) {
    const std::optional<std::string> bytes = LocalFiles::Read(Folder() / FileName(skin));
    const std::optional<Bitmap> picture = bytes ? Bitmap::DecodePng(*bytes) : std::nullopt;
    return picture ? std::make_shared<Texture>(*picture, TextureOptions{.mipmaps = true}) : nullptr;
}

}  // namespace hb
