#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/ui/paint/painter.h"

namespace hb {

/// The one texture that glyphs, shapes and sprites are rasterised into on first use, so that a page is one batch.
/// When it is full it starts afresh, and what is still needed comes back.
class Atlas {
public:
    /// What was drawn (a font, a sprite; null for shapes) and the numbers that tell its variants apart.
    struct Key {
        const void* source = nullptr;
        std::array<int, 3> variant{};

        bool operator==(const Key&) const = default;
    };
    struct Picture {
        Bitmap bitmap;
        /// Passed on to the entry; glyphs keep their bearing in it.
        Vec2 offset{};
    };
    struct Entry {
        TextureRegion region;
        /// In pixels.
        Vec2 size{};
        Vec2 offset{};
    };

    static Atlas& Shared();
    /// The next of a few sizes, half an octave apart, so that something that grows is rasterised only now and then.
    static float RoundUpSize(float size);

    /// The entry for `key`, drawn by `rasterise` when there is none. It is valid until the next call.
    template <typename Rasterise>
    const Entry& Get(const Key& key, Rasterise&& rasterise) {
        const auto found = entries.find(key);
        if (found == entries.end()) return Add(key, rasterise());
        // The texture keeps no pixels once they are on the device, so a closed window takes them along.
        if (found->second.region.texture && found->second.region.texture->Lost()) {
            Clear();
            return Add(key, rasterise());
        }
        return found->second;
    }
    /// A region of plain white.
    TextureRegion White();
    /// Starts afresh at the smallest size, unless it is at that size already, as when a scene that needed more has
    /// gone. What is still needed comes back as it is drawn.
    void Shrink();

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Shelf {
        int top, height, used;
    };

    const Entry& Add(const Key& key, Picture picture);
    Shelf& ShelfFor(int width, int height);
    void Clear();

    /// The texture starts this many pixels high, and doubles when it is full, up to its width.
    static constexpr int kFirstRows = 512;

    TexturePtr texture;
    int rows = kFirstRows;
    std::vector<Shelf> shelves;
    std::unordered_map<Key, Entry, KeyHash> entries;
    /// The pixels of pictures too large to share the texture.
    std::size_t loosePixels = 0;
};

}  // namespace hb
