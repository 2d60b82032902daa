/*
 * Measures and places children in lines and grids. Layout::Update walks down the tree: a layout
 * gives its children slots, each child's rectangle is applied, and only then are that child's own
 * children arranged. Lines settle widths before heights, since a height can depend on the width.
 * The content measurements share their helpers with Arrange, so both follow the same sizing rules.
 * Vertical positions grow upwards, so columns and grids start at the top and subtract.
 */
#include "platform/ui/layout.h"

#include "platform/scene/bindings.h"
#include "platform/ui/keep_height.h"

namespace hb {

void Layout::Update(SceneObject& root) {
    const Ref<Rect> rect = root.GetComponent<Rect>();
    if (!rect) return;
    if (const Ref<Layout> layout = root.GetComponent<Layout>(); layout && layout->IsEnabled()) {
        layout->Arrange(Area{{}, rect->Size()}.Inset(layout->padding));
    }
    for (const auto& child : root.ChildrenInPlace()) {
        // An inactive child, or one without a Rect, is skipped together with everything below it.
        if (!child->IsActive()) continue;
        if (const Ref<Rect> childRect = child->GetComponent<Rect>()) {
            if (const Ref<KeepHeight> keep = child->GetComponent<KeepHeight>(); keep && keep->IsEnabled()) keep->Fit();
            // Must come before the recursion, which reads this rectangle's size as the room for
            // the next level.
            childRect->Apply();
            Update(*child);
        }
    }
}

void Layout::Describe(Bindings& bind) { HB_FIELDS(bind, gap, padding, align); }

std::vector<Rect*> Layout::Items() const {
    std::vector<Rect*> items;
    for (const auto& child : object->ChildrenInPlace()) {
        Rect* rect = child->IsActive() ? child->GetComponent<Rect>().Get() : nullptr;
        if (rect && !rect->ignoreLayout) items.push_back(rect);
    }
    return items;
}

float LineLayout::ContentWidth() {
    std::vector<Vec2> sizes;
    // Heights are left at 0 because only the width of the extent is used: a sum with gaps for a
    // row, the widest item for a column.
    for (const Rect* item : Items()) sizes.emplace_back(item->PreferredWidth(), 0);
    return Extent(sizes).x + padding.Total().x;
}

float LineLayout::ContentHeight(float width) {
    return Extent(SizesIn(Items(), width - padding.Total().x)).y + padding.Total().y;
}

std::vector<Vec2> LineLayout::SizesIn(const std::vector<Rect*>& items, float width) const {
    const bool isRow = along == 0;
    std::vector<Vec2> sizes;
    for (const Rect* item : items) {
        // Only a column stretches items across its width here. A row's items start from their
        // preferred width, to be shared out and squeezed below.
        const bool fills = !isRow && item->SizeDelta().x <= 0 && !item->Fits(Axis::X);
        sizes.emplace_back(fills ? width : std::min(width, item->PreferredWidth()), 0);
    }
    if (isRow) {
        ShareOut(items, sizes, width);
        Squeeze(items, sizes, width);
    }
    for (std::size_t i = 0; i < items.size(); ++i) sizes[i].y = items[i]->PreferredHeight(sizes[i].x);
    return sizes;
}

void LineLayout::ShareOut(const std::vector<Rect*>& items, std::vector<Vec2>& sizes, float room) const {
    float totalFlex = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        totalFlex += items[i]->flex;
        // Flexible items drop to their minimum before the spare room is measured, so their content
        // does not count. With 300 of room, no gaps, a fixed item of 100 and flexes of 1 and 3
        // with no minimum, the spare 200 splits into 50 and 150.
        if (items[i]->flex > 0) sizes[i][along] = items[i]->minSize[along];
    }
    if (totalFlex <= 0) return;
    const float spare = std::max(0.0f, room - Extent(sizes)[along]);
    for (std::size_t i = 0; i < items.size(); ++i) sizes[i][along] += spare * items[i]->flex / totalFlex;
}

void LineLayout::Squeeze(const std::vector<Rect*>& items, std::vector<Vec2>& sizes, float width) const {
    const auto slackOf = [&](std::size_t i) {
        // An item with a width of its own gives nothing up; the others can shrink to their
        // minimum.
        return items[i]->SizeDelta().x > 0 ? 0 : std::max(0.0f, sizes[i].x - items[i]->minSize.x);
    };
    const float excess = Extent(sizes).x - width;
    float slack = 0;
    for (std::size_t i = 0; i < items.size(); ++i) slack += slackOf(i);
    if (excess <= 0 || slack <= 0) return;
    // Each item gives in proportion to its slack. Widths of 200 and 100 with minimums of 50, in
    // 200 of room without gaps, become 125 and 75. If the slack is too small, items stop at their
    // minimum and the row overflows.
    for (std::size_t i = 0; i < items.size(); ++i) sizes[i].x -= slackOf(i) * std::min(1.0f, excess / slack);
}

Vec2 LineLayout::Extent(const std::vector<Vec2>& sizes) const {
    Vec2 extent{};
    for (const Vec2& size : sizes) {
        extent[along] += size[along] + gap[along];
        extent[1 - along] = std::max(extent[1 - along], size[1 - along]);
    }
    if (!sizes.empty()) extent[along] -= gap[along];
    return extent;
}

void LineLayout::Arrange(const Area& inner) {
    const bool isRow = along == 0;
    const std::vector<Rect*> items = Items();
    std::vector<Vec2> sizes = SizesIn(items, inner.Size().x);
    // A column can share out its height only here, where the room is known; a row has already
    // shared its width in SizesIn.
    if (!isRow) ShareOut(items, sizes, inner.Size().y);

    const Vec2 extent = Extent(sizes);
    const Vec2 start = inner.min + (inner.Size() - extent) * align.fraction;
    // A column's cursor starts at the top edge of its content. With the default top alignment that
    // is the top of the room, so content that is too tall runs out at the bottom.
    float cursor = isRow ? start.x : start.y + extent.y;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Vec2 size = sizes[i];
        if (isRow && items[i]->SizeDelta().y <= 0 && !items[i]->Fits(Axis::Y)) {
            size.y = inner.Size().y;
        }
        // Aligns the item by its own leftover room across the line; the next line replaces the
        // coordinate along it.
        Vec2 corner = inner.min + (inner.Size() - size) * align.fraction;
        corner[along] = isRow ? cursor : cursor - size.y;
        cursor += isRow ? size.x + gap.x : -size.y - gap.y;
        items[i]->SetSlot({corner, corner + size});
    }
}

void Grid::Describe(Bindings& bind) {
    Layout::Describe(bind);
    HB_FIELDS(bind, cell, columns);
}

int Grid::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    // One gap is added to the width because n cells have n - 1 gaps: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. A cell wider than the room still gets one column.
    return cell.x > 0 ? std::max(1, TruncateToInt((width + gap.x) / (cell.x + gap.x))) : 1;
}

Vec2 Grid::Extent(Vec2 cellSize, int columnCount) const {
    // Rounds up, so 7 items in 3 columns take 3 rows. The column count must be at least 1. Without
    // items, the clamp below turns the negative gap into 0.
    const int rows = (static_cast<int>(Items().size()) + columnCount - 1) / columnCount;
    return glm::max(Vec2(columnCount, rows) * (cellSize + gap) - gap, Vec2(0));
}

// With no fixed column count, this is the width of a single column.
float Grid::ContentWidth() { return Extent(cell, std::max(1, columns)).x + padding.Total().x; }

float Grid::ContentHeight(float width) {
    return Extent(cell, ColumnsIn(width - padding.Total().x)).y + padding.Total().y;
}

void Grid::Arrange(const Area& inner) {
    const int columnCount = ColumnsIn(inner.Size().x);
    Vec2 size = cell;
    if (size.x <= 0) size.x = (inner.Size().x + gap.x) / static_cast<float>(columnCount) - gap.x;
    const Vec2 extent = Extent(size, columnCount);
    // The lower left corner of the top left cell; later rows step down from it.
    const Vec2 first = inner.min + (inner.Size() - extent) * align.fraction + Vec2(0, extent.y - size.y);
    int index = 0;
    for (Rect* item : Items()) {
        const Vec2 corner = first + Vec2(index % columnCount, -(index / columnCount)) * (size + gap);
        item->SetSlot({corner, corner + size});
        ++index;
    }
}

}  // namespace hb
