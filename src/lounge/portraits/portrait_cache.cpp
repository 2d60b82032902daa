#include "lounge/portraits/portrait_cache.h"

#include "platform/io/local_files.h"
#include "platform/text/text.h"

namespace hb {

std::filesystem::path PortraitCache::Folder() { return DataFolder::Path() / "Skins"; }

std::string PortraitCache::FileName(const DataSkin& skin) {
    return fmt::format("T{}M{}P{}M{}.png", skin.tank_id, skin.mesh_id, skin.palette_id, skin.material_id);
}

TexturePtr PortraitCache::Load(const DataSkin& skin) {
    std::optional<Bitmap> picture;
    // A damaged portrait is set aside, so that the one rendered in its place can be written.
    LocalFiles::ReadOrSetAside(Folder() / FileName(skin), "portrait", [&](std::string_view bytes) {
        picture = Bitmap::DecodePng(bytes);
        if (!picture) throw std::runtime_error("not a PNG picture of a usable size");
    });
    return picture ? std::make_shared<Texture>(*picture, TextureOptions{.mipmaps = true}) : nullptr;
}

}  // namespace hb
