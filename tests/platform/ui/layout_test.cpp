/*
 * Lays out small trees under a root of 400 by 200 and checks where the rects end up. Child hangs a
 * rect under that root with fields read from JSON, and Edges runs the layout and turns the rect's
 * place into distances from the root's bottom left corner. Raw local positions count from the
 * parent's middle instead, which is why some checks expect negative numbers. Tests add a Row,
 * Column, Grid or KeepHeight to the same tree and compare with sums that can be done by hand.
 */
#include "platform/ui/layout.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/scene/bindings.h"
#include "platform/ui/keep_height.h"

namespace hb {
namespace {

template <class T>
Ref<T> Add(SceneObject* object, std::string_view fields) {
    const Ref<T> component = object->AddComponent<T>();
    const Json values = Json::Parse(fields);
    ReadContext context{.strict = true, .object = object};
    Bindings bind(values, context);
    component->Describe(bind);
    return component;
}

struct LayoutTest : testing::Test {
    Ref<Rect> Child(std::string_view fields) const { return Add<Rect>(SceneObject::Create("Child", root), fields); }

    /// Left, bottom, right and top, from the root's bottom left.
    std::array<float, 4> Edges(Ref<Rect> rect) const {
        // The layout runs first, so a caller may change fields freely beforehand. The sum uses the
        // rect's local position and leaves its scale out, so it holds for unscaled direct children
        // of the root.
        Layout::Update(*root);
        const Area area = rect->LocalArea().Moved(Vec2(rect->object->LocalPosition()) - frame->LocalArea().min);
        return {area.min.x, area.min.y, area.max.x, area.max.y};
    }

    // Declared before frame, whose initialiser already needs the object.
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<Rect> frame = Add<Rect>(root, R"({"size": [400, 200]})");
};

using Box = std::array<float, 4>;

TEST_F(LayoutTest, AnchorsAndMargins) {
    // A margin of four numbers runs left, top, right, bottom: [1, 2, 3, 4] gives 1, 200 - 2, 400 -
    // 3 and 4. In the third case the middle moves to 200 + 10, so 100 of width spans 160 to 260.
    const std::pair<std::string_view, Box> cases[] = {
        {R"({})", {0, 0, 400, 200}},
        {R"({"margin": [1, 2, 3, 4]})", {1, 4, 397, 198}},
        {R"({"size": [100, 50], "pos": [10, 0]})", {160, 75, 260, 125}},
        {R"({"anchor": "top-right", "size": 40, "margin": 8})", {352, 152, 392, 192}},
        {R"({"anchor": "fill-bottom", "size": 30, "margin": [20, 5]})", {20, 5, 380, 35}},
        {R"({"anchor": [0.5, 0, 1, 0.5]})", {200, 0, 400, 100}},
        {R"({"anchor": "left", "pivot": "center", "size": 20})", {-10, 90, 10, 110}},
    };
    for (const auto& [fields, edges] : cases) EXPECT_EQ(Edges(Child(fields)), edges) << fields;
}

TEST_F(LayoutTest, MovingTheObjectMovesTheAnchoredPosition) {
    const Ref<Rect> rect = Child(R"({"anchor": "top", "size": 20})");
    Layout::Update(*root);
    // The origin is the root's middle, and this rect hangs by its top edge, so it spans 80 to 100.
    // Its anchor lies 100 above the middle, hence the anchored position of -100.
    rect->object->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(Edges(rect), (Box{190, 80, 210, 100}));
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(0, -100));
}

TEST_F(LayoutTest, RowSharesWhatIsLeftAndSkipsHiddenChildren) {
    Add<Row>(root, R"({"gap": 10, "padding": 20})");
    const Ref<Rect> fixed = Child(R"({"size": 40})");
    // Wider than the whole row: if it were counted, nothing would be left to share.
    Child(R"({"size": 500})")->object->SetActive(false);
    const Ref<Rect> narrow = Child(R"({"flex": 1})");
    // Padding, two gaps and the fixed child leave 400 - 40 - 20 - 40 = 300. The minimum of 100 is
    // set aside first and the other 200 is split evenly, giving 100 and 200.
    const Ref<Rect> wide = Child(R"({"flex": 1, "minSize": [100, 0]})");
    EXPECT_EQ(Edges(fixed), (Box{20, 80, 60, 120}));
    EXPECT_EQ(Edges(narrow), (Box{70, 20, 170, 180}));
    EXPECT_EQ(Edges(wide), (Box{180, 20, 380, 180}));
}

TEST_F(LayoutTest, ColumnTakesTheHeightOfANestedGrid) {
    frame->fit = Fit::Height;
    Add<Column>(root, R"({"gap": 10})");
    const Ref<Rect> title = Child(R"({"size": [0, 30]})");
    const Ref<Rect> shelf = Child("{}");
    // Three cells fit across (3 * 120 + 2 * 10 = 380), so four take two rows and 50 + 10 + 50 =
    // 110 of height. With the title and the gap the frame grows to 150. The fourth cell starts the
    // lower row, 130 left of the shelf's middle and 30 below it.
    Add<Grid>(shelf->object, R"({"cell": [120, 50], "gap": 10})");
    for (int cell = 0; cell < 4; ++cell) Rect::Of(SceneObject::Create("Cell", shelf->object));
    EXPECT_EQ(Edges(title), (Box{0, 120, 400, 150}));
    EXPECT_EQ(Edges(shelf), (Box{0, 0, 400, 110}));
    EXPECT_EQ(shelf->object->Child(3)->LocalPosition(), Vec3(-130, -30, 0));
}

TEST_F(LayoutTest, KeepHeightScalesAPageDownToTheHeightItNeedsAndWidensIt) {
    struct Case {
        float height;
        float scale;
        Vec2 size;
    };
    // The frame is 400 x 200.
    for (const auto& [height, scale, size] :
         {Case{400, 0.5F, {800, 400}}, Case{200, 1, {400, 200}}, Case{150, 1, {400, 200}}}) {
        const Ref<Rect> page = Child(R"({})");
        Add<KeepHeight>(page->object, fmt::format(R"({{"height": {}}})", height));
        const Ref<Rect> foot =
            Add<Rect>(SceneObject::Create("Foot", page->object), R"({"anchor": "fill-bottom", "size": 10})");
        Layout::Update(*root);
        EXPECT_EQ(page->object->LocalScale(), Vec3(scale)) << height;
        EXPECT_EQ(page->Size(), size) << height;
        EXPECT_EQ(page->object->LocalPosition(), Vec3(0)) << height;
        // What is laid out at the page's foot stays at the frame's foot.
        EXPECT_EQ(Vec2(page->object->TransformPoint(Vec3(foot->object->LocalPosition()))).y, -100) << height;
        page->object->SetActive(false);
    }
}

}  // namespace
}  // namespace hb
