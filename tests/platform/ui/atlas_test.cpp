#include <gtest/gtest.h>

#include "platform/ui/paint/atlas.h"

namespace hb {
namespace {

TEST(AtlasTest, LargeGlyphsOfManyHeightsShareTheTextureUntilItsAreaIsUsed) {
    // The letters of a large heading, each a few pixels taller or shorter than the last, fill about a third of the
    // texture, as the lounge and the result page do together.
    Atlas& atlas = Atlas::Shared();
    TexturePtr first;
    int key = 0;
    for (int round = 0; round < 6; ++round) {
        for (int height = 110; height <= 220; height += 9) {
            const Atlas::Entry& entry =
                atlas.Get({&atlas, {++key}}, [&] { return Atlas::Picture{Bitmap(120, height)}; });
            if (!first) first = entry.region.texture;
            ASSERT_EQ(entry.region.texture, first) << "the texture started afresh after " << key << " pictures";
        }
    }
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
        EXPECT_NEAR((uv.max.y - uv.min.y) * 2048, height, 0.01);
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
