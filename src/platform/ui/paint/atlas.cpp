#include "platform/ui/paint/atlas.h"

#include <algorithm>
#include <cmath>

namespace hb {
namespace {

constexpr int kSide = 2048;
constexpr int kLargestShared = 400;
constexpr int kShelfStep = 8;
constexpr std::size_t kLoosePixelBudget = 24'000'000;

/// Repeats the outermost pixels once, so that filtering at the edge never reads a neighbour.
Bitmap WithBorder(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            padded.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
        }
    }
    return padded;
}

/// Glyphs of one size differ in height, and one shelf for each height would use up the texture long before its area.
/// So shelves come in a few heights, each at most a quarter taller than the pictures it holds: steps of 8 pixels up
/// to 64, of 16 up to 128, and so on.
int ShelfHeight(int height) {
    int step = kShelfStep;
    while (height > step * kShelfStep) step *= 2;
    return (height + step - 1) / step * step;
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t kPrime = 1'000'003;
    std::size_t hash = std::hash<const void*>()(key.source);
    for (const int number : key.variant) hash = hash * kPrime + static_cast<std::size_t>(number);
    return hash;
}

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

float Atlas::RoundUpSize(float size) { return std::exp2(std::ceil(2 * std::log2(size)) / 2); }

TextureRegion Atlas::White() {
    return Get({this}, [] { return Picture{Bitmap(1, 1, {255, 255, 255, 255})}; }).region;
}

const Atlas::Entry& Atlas::Add(const Key& key, Picture picture) {
    const int width = picture.bitmap.width, height = picture.bitmap.height;
    Entry entry{{}, Vec2(width, height), picture.offset};
    if (std::max(width, height) > kLargestShared) {
        if (loosePixels > kLoosePixelBudget) Clear();
        loosePixels += picture.bitmap.pixels.size();
        entry.region.texture = std::make_shared<Texture>(std::move(picture.bitmap));
    } else if (width > 0 && height > 0) {
        Shelf& shelf = ShelfFor(width + 2, height + 2);
        texture->Update(shelf.used, shelf.top, WithBorder(picture.bitmap));
        const Vec2 bottomLeft(shelf.used + 1, shelf.top + 1 + height);
        const Vec2 side(kSide, rows);
        entry.region = {texture, {bottomLeft / side, (bottomLeft + Vec2(width, -height)) / side}};
        shelf.used += width + 2;
    }
    return entries[key] = std::move(entry);
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    height = ShelfHeight(height);
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + width <= kSide) return shelf;
    }
    int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > rows) {
        // What is still needed comes back in a taller texture, or in a fresh one of the tallest.
        const int taller = std::min(rows * 2, kSide);
        Clear();
        rows = taller;
        top = 0;
    }
    if (!texture) texture = std::make_shared<Texture>(Bitmap(kSide, rows));
    return shelves.emplace_back(top, height, 0);
}

void Atlas::Shrink() {
    if (rows == kFirstRows) return;
    Clear();
    rows = kFirstRows;
}

// Triangles already queued keep the old texture alive, so this is safe in the middle of a frame.
void Atlas::Clear() {
    texture.reset();
    shelves.clear();
    entries.clear();
    loosePixels = 0;
}

}  // namespace hb
