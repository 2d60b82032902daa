#pragma once

#include <vector>

#include "platform/ui/rect.h"

namespace hb {

/// Places the rectangles of its object's active children.
class Layout : public Component, public ContentSize {
public:
    /// Brings every rectangle below `root` up to date at once, for code that cannot wait for the end of the frame.
    static void Update(SceneObject& root);

    void Describe(Bindings& bind) override;
    void OnCreate() override { Rect::Of(object); }

    /// Between neighbours, horizontally and vertically.
    Vec2 gap{};
    Insets padding;
    /// Where the children go when they leave room.
    Alignment align;

protected:
    /// Gives each item its slot in `inner`.
    virtual void Arrange(const Area& inner) = 0;
    std::vector<Rect*> Items() const;
};

/// Children one after another. Across the line, one without a size of its own fills the room; along it, it takes the
/// size of its content, or its `flex` share of what is left.
class LineLayout : public Layout {
public:
    float ContentWidth() override;
    float ContentHeight(float width) override;

protected:
    explicit LineLayout(Axis axis) : along(static_cast<int>(axis)) {}
    void Arrange(const Area& inner) override;

private:
    std::vector<Vec2> SizesIn(const std::vector<Rect*>& items, float width) const;
    void ShareOut(const std::vector<Rect*>& items, std::vector<Vec2>& sizes, float room) const;
    /// Narrows the items that took their content's width until the row fits.
    void Squeeze(const std::vector<Rect*>& items, std::vector<Vec2>& sizes, float width) const;
    Vec2 Extent(const std::vector<Vec2>& sizes) const;

    int along;
};

/// Left to right.
class Row : public LineLayout {
public:
    Row() : LineLayout(Axis::X) {}
};

/// Top to bottom.
class Column : public LineLayout {
public:
    Column() : LineLayout(Axis::Y) { align.fraction.y = 1; }
};

/// Equal cells, filled row by row.
class Grid : public Layout {
public:
    Grid() { align.fraction.y = 1; }

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Describe(Bindings& bind) override;

    /// A width of 0 shares the room among the columns.
    Vec2 cell{100, 100};
    /// 0: as many as fit.
    int columns = 0;

protected:
    void Arrange(const Area& inner) override;

private:
    int ColumnsIn(float width) const;
    Vec2 Extent(Vec2 cellSize, int columnCount) const;
};

}  // namespace hb
