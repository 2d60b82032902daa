#include <gtest/gtest.h>

#include "platform/ui/paint/atlas.h"

namespace hb {
namespace {

TEST(AtlasTest, LargeGlyphsOfManyHeightsShareTheTextureUntilItsAreaIsUsed) {
    // The letters of a large heading, each a few pixels taller or shorter than the last, fill about a third of the
    // largest texture, as the lounge and the result page do together. It only ever grows on the way.
    Atlas& atlas = Atlas::Shared();
    TexturePtr last;
    int key = 0;
    for (int round = 0; round < 6; ++round) {
        for (int height = 110; height <= 220; height += 9) {
            const Atlas::Entry& entry =
                atlas.Get({&atlas, {++key}}, [&] { return Atlas::Picture{Bitmap(120, height)}; });
            if (last && entry.region.texture != last) {
                ASSERT_GT(entry.region.texture->Height(), last->Height())
                    << "the texture started afresh after " << key << " pictures";
            }
            last = entry.region.texture;
        }
    }
    EXPECT_EQ(last->Height(), 2048);

    // Once what needed that much has gone, it starts small again, and draws again what is asked for.
    atlas.Shrink();
    int drawn = 0;
    const Atlas::Entry& again = atlas.Get({&atlas, {1}}, [&] {
        ++drawn;
        return Atlas::Picture{Bitmap(120, 110)};
    });
    EXPECT_EQ(drawn, 1);
    EXPECT_LT(again.region.texture->Height(), last->Height());
    EXPECT_EQ(again.region.texture->Width(), 2048);
}

TEST(AtlasTest, PicturesOnOneShelfDoNotOverlap) {
    Atlas& atlas = Atlas::Shared();
    std::vector<Area> placed;
    for (int i = 0; i < 40; ++i) {
        const int height = 30 + i % 7;
        const Atlas::Entry& entry =
            atlas.Get({&placed, {i}}, [&] { return Atlas::Picture{Bitmap(50 + i % 5, height)}; });
        const Area uv{glm::min(entry.region.uv.min, entry.region.uv.max),
                      glm::max(entry.region.uv.min, entry.region.uv.max)};
        EXPECT_NEAR((uv.max.y - uv.min.y) * static_cast<float>(entry.region.texture->Height()), height, 0.01);
        EXPECT_NEAR((uv.max.x - uv.min.x) * static_cast<float>(entry.region.texture->Width()), 50 + i % 5, 0.01);
        for (const Area& other : placed) {
            const bool apart = uv.max.x <= other.min.x || other.max.x <= uv.min.x || uv.max.y <= other.min.y ||
                               other.max.y <= uv.min.y;
            ASSERT_TRUE(apart) << "picture " << i << " overlaps another";
        }
        placed.push_back(uv);
    }
}

}  // namespace
}  // namespace hb
