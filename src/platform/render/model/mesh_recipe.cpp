// Turns the lists of shapes in content into meshes. The format is described in docs/rendering.md.
#include <map>
#include <unordered_map>

#include "platform/io/records.h"
#include "platform/render/model/mesh.h"
#include "platform/render/model/solids.h"

namespace hb {
namespace {

/// The default bevel, as a share of a shape's thinnest side.
constexpr float kBevelShare = 0.14f;
/// Broad slabs would otherwise get bevels out of scale with the tanks that drive on them.
constexpr float kLargestDefaultBevel = 0.5f;
// Limits `repeat.count` times `around` for one shape. Mirrors double the number after that check,
// and enclosing groups multiply it again.
constexpr int kMostCopies = 4096;
constexpr int kMostSides = 128;

enum class ShapeKind { Group, Box, Wedge, Extrude, Cylinder, Cone, Sphere, Dome, Torus, Lathe, Ring, Disc, Quad };
HB_ENUM(ShapeKind, Group, Box, Wedge, Extrude, Cylinder, Cone, Sphere, Dome, Torus, Lathe, Ring, Disc, Quad)

enum class Axis { X, Y, Z };
HB_ENUM(Axis, X, Y, Z)

/// A plain colour, or the name of one of the material's.
struct Paint {
    PaintSlot slot = PaintSlot::None;
    Color color;
};

// A string that names no slot goes to the colour reader, like any other value.
void FromJson(const Json& json, Paint& paint, ReadContext& /*context*/) {
    static const std::map<std::string_view, PaintSlot> kSlots = {
        {"slot0", PaintSlot::Slot0}, {"slot1", PaintSlot::Slot1}, {"slot2", PaintSlot::Slot2},
        {"slot3", PaintSlot::Slot3}, {"team", PaintSlot::Team},   {"emissive", PaintSlot::Emissive}};
    const auto named = json.IsString() ? kSlots.find(json.AsString()) : kSlots.end();
    paint = named == kSlots.end() ? Paint{.color = ReadJson<Color>(json)} : Paint{.slot = named->second};
}

/// Each copy is moved by `step` from the one before, and turned by `turn` about the origin.
struct Repetition {
    int count = 1;
    Vec3 step;
    Vec3 turn;
};
HB_RECORD(Repetition, count, step, turn)

struct Shape {
    // The kind decides which of the fields below are read, in `MakeSolid`. `Group` is the default,
    // so an entry that names no shape must bring `shapes`.
    ShapeKind shape = ShapeKind::Group;
    // Kept as JSON until `Add` descends into it, because the children need this shape's settings
    // to start from.
    Json shapes;

    // Left unread because a box or wedge takes three numbers and a quad two; `SizeOf` reads it as
    // the type that is wanted.
    std::optional<Json> size;
    float radius = 0.5f;
    // When missing, a cone ends in a point and a cylinder keeps `radius`.
    std::optional<float> top;
    // For a ring, zero means `radius` less `thickness`.
    float inner = 0;
    float height = 1;
    float thickness = 0.2f;
    std::vector<Vec2> points;
    // When missing, each round kind has its own number, from 10 to 32.
    std::optional<int> sides;
    float arc = 360;
    Vec2 taper{1};
    Vec2 lean;
    Axis axis = Axis::Y;
    Vec2 tiling{1};

    Vec3 at;
    Quat rotation;
    Vec3 scale{1};
    Repetition repeat;
    // Copies spread evenly over a full turn about the vertical axis, the first included.
    int around = 1;
    std::string mirror;

    // A group hands these down to its shapes.
    std::optional<Paint> color;
    // The colour at the far end of the gradient, where `color` is the near end.
    std::optional<Color> colorTo;
    std::optional<float> shade;
    std::optional<float> glow;
    std::optional<float> bevel;
    std::optional<bool> smooth;
};
HB_RECORD(Shape, shape, shapes, size, radius, top, inner, height, thickness, points, sides, arc, taper, lean, axis,
          tiling, at, rotation, scale, repeat, around, mirror, color, colorTo, shade, glow, bevel, smooth)

template <class T>
T SizeOf(const Shape& shape) {
    // A shape without a size measures 1 along each side.
    T size(1);
    ReadContext context;
    if (shape.size) ReadPart(*shape.size, "size", size, context);
    return size;
}

// Builds the solid in its own space, before taper, axis and placement. The helpers hold the
// defaults and checks that several kinds share, and their errors name the field at fault.
Solid MakeSolid(const Shape& shape) {
    const auto bevel = [&](float thinnest) {
        // A side of 1 gives a bevel of 0.14; a side of 10 would give 1.4 and is held to 0.5. A
        // bevel from content, its own or a group's, is taken as it is.
        return shape.bevel.value_or(std::min(thinnest * kBevelShare, kLargestDefaultBevel));
    };
    const auto sweep = [&](int usualSides) {
        const int sides = shape.sides.value_or(usualSides);
        if (sides < 1 || sides > kMostSides) throw JsonError(fmt::format("expected 1 to {}", kMostSides), "sides");
        return solids::Sweep{sides, shape.arc};
    };
    const auto points = [&](size_t fewest) -> const std::vector<Vec2>& {
        if (shape.points.size() < fewest) throw JsonError(fmt::format("expected at least {}", fewest), "points");
        return shape.points;
    };
    switch (shape.shape) {
        case ShapeKind::Box:
        case ShapeKind::Wedge: {
            const auto size = SizeOf<Vec3>(shape);
            const float thinnest = std::min({size.x, size.y, size.z});
            return shape.shape == ShapeKind::Box ? solids::Box(size, bevel(thinnest))
                                                 : solids::Wedge(size, bevel(thinnest / 2));
        }
        case ShapeKind::Extrude: {
            Bounds outline;
            // `points(3)` checks the number of points before the loop starts, so the outline is
            // complete when `shape.points` is used below.
            for (Vec2 point : points(3)) outline.Encapsulate(Vec3(point, 0));
            const float thinnest = std::min({outline.Size().x, outline.Size().y, shape.height});
            return solids::Extrusion(shape.points, shape.height, bevel(thinnest));
        }
        case ShapeKind::Cylinder:
        case ShapeKind::Cone: {
            const float top = shape.top.value_or(shape.shape == ShapeKind::Cone ? 0 : shape.radius);
            // The bevel follows the wall as well as the height. A radius of 0.5 around a hole of
            // 0.4 leaves 0.1, so the default cut is 0.014.
            const float cut = bevel(std::min(shape.height, std::max(shape.radius, top) - shape.inner));
            return solids::Cylinder(shape.radius, top, shape.inner, shape.height, cut, sweep(10));
        }
        case ShapeKind::Sphere: return solids::Sphere(shape.radius, sweep(10));
        case ShapeKind::Dome: return solids::Dome(shape.radius, sweep(12));
        case ShapeKind::Torus: return solids::Torus(shape.radius, shape.thickness, sweep(16));
        case ShapeKind::Lathe: return solids::Lathe(points(2), sweep(10));
        case ShapeKind::Ring: {
            const float inner = shape.inner > 0 ? shape.inner : shape.radius - shape.thickness;
            return solids::Ring(shape.radius, inner, sweep(32));
        }
        case ShapeKind::Disc: return solids::Ring(shape.radius, 0, sweep(32));
        case ShapeKind::Quad: return solids::Quad(SizeOf<Vec2>(shape));
        case ShapeKind::Group: break;
    }
    // A group has no solid of its own; `Add` turns to its children before it gets here.
    return {};
}

/// Narrows and shifts a solid towards its top.
void Deform(Solid& solid, const Shape& shape) {
    // The gradient sets how far each corner goes: 0 stays put and 1 gets the whole change. With a
    // taper of 0.5 and a lean of 0.2, an x of 1 becomes 0.7 at gradient 1 and 0.85 at 0.5.
    for (Face& face : solid) {
        for (Corner& corner : face.corners) {
            const Vec2 across =
                Vec2(corner.position.x, corner.position.z) * Lerp(Vec2(1), shape.taper, corner.gradient) +
                shape.lean * corner.gradient;
            corner.position = {across.x, corner.position.y, across.y};
        }
    }
}

/// Turns a shape that was built along y to lie along `axis`, with its own z pointing up.
Mat4 AxisMatrix(Axis axis) {
    // The three columns say where the shape's own x, y and z end up.
    if (axis == Axis::X) return {glm::mat3(kForward, kRight, kUp)};
    if (axis == Axis::Z) return {glm::mat3(kRight, kForward, kUp)};
    return Mat4(1);
}

/// Where each copy of a shape goes, within its parent.
std::vector<Mat4> Placements(const Shape& shape) {
    // Dividing the limit avoids a product that could overflow. With `around` at 3, up to 1365
    // repeats pass, which is 4095 copies. `around` is tested first, so it is not zero when it
    // divides.
    if (shape.repeat.count < 1 || shape.around < 1 || shape.repeat.count > kMostCopies / shape.around) {
        throw JsonError(fmt::format("a shape may have 1 to {} copies", kMostCopies));
    }
    // The rightmost matrix acts first, so position, rotation and scale apply to a shape that
    // already lies along its axis.
    const Mat4 first = ComposeMatrix(shape.at, shape.rotation, shape.scale) * AxisMatrix(shape.axis);
    std::vector<Mat4> placements;
    for (int i = 0; i < shape.repeat.count; ++i) {
        const auto n = static_cast<float>(i);
        // Copy n is worked out from n and not from the copy before, so rounding does not add up. A
        // step of (2, 0, 0) moves copies 0, 1 and 2 by 0, 2 and 4.
        placements.push_back(ComposeMatrix(shape.repeat.step * n, Euler(shape.repeat.turn * n), Vec3(1)) * first);
    }
    const auto addCopies = [&](const Mat4& change, size_t count) {
        // The list grows while it is read, so this goes by index, up to a count that was fixed
        // before the first copy was added.
        for (size_t i = 0; i < count; ++i) placements.push_back(change * placements[i]);
    };
    // Each letter doubles what is there so far, so "xz" makes four of every placement.
    for (char axis : shape.mirror) {
        if (axis < 'x' || axis > 'z') throw JsonError("expected axes, such as \"x\" or \"xz\"", "mirror");
        Mat4 flip(1);
        flip[axis - 'x'][axis - 'x'] = -1;
        addCopies(flip, placements.size());
    }
    // Fixed here so that each turn copies the first set and not the turns already added. Two
    // repeats mirrored in x make 4; with `around` at 3 they are copied at 120 and 240 degrees, 12
    // in all.
    const size_t perTurn = placements.size();
    for (int i = 1; i < shape.around; ++i) {
        addCopies(glm::mat4_cast(YawRotation(360.0f * static_cast<float>(i) / static_cast<float>(shape.around))),
                  perTurn);
    }
    return placements;
}

/// Gives vertices that lie at one place the same, averaged normal.
void Smooth(std::span<MeshVertex> vertices) {
    constexpr float kCellsPerUnit = 500;
    const auto cell = [](const MeshVertex& vertex) {
        // Positions are rounded to steps of 0.002, so that corners which differ only by rounding
        // meet: 0.1 and 0.1004 both fall in cell 50.
        const glm::ivec3 rounded(glm::round(vertex.position * kCellsPerUnit));
        return std::tuple(rounded.x, rounded.y, rounded.z);
    };
    std::map<std::tuple<int, int, int>, Vec3> sums;
    // The sums must be complete before any normal is replaced, hence two passes. The normals added
    // have length 1, so a large face weighs no more than a small one.
    for (const MeshVertex& vertex : vertices) sums[cell(vertex)] += vertex.normal;
    for (MeshVertex& vertex : vertices) vertex.normal = Normalized(sums[cell(vertex)]);
}

// Walks the tree of shapes and gathers all triangles in one pair of lists. `AddAll` and `Add` call
// each other to go down through groups, carrying the parent's settings and placements. `Finish`
// moves the lists out, so it comes last and once.
class MeshBuilder {
public:
    /// Adds a list of shapes, or a single one, at each of `places`.
    void AddAll(const Json& json, const Shape& parent, const std::vector<Mat4>& places) {
        if (!json.IsArray()) return Add(json, parent, places);
        for (size_t i = 0; i < json.AsArray().size(); ++i) {
            try {
                Add(json.AsArray()[i], parent, places);
            } catch (const JsonError& error) {
                // Adds the position in the list at each level, so an error deep in nested groups
                // tells where it came from.
                throw error.Inside(fmt::format("[{}]", i));
            }
        }
    }

    MeshPtr Finish(Mesh::Remake remake) {
        return std::make_shared<const Mesh>(std::move(vertices), std::move(indices), std::move(remake));
    }

private:
    void Add(const Json& json, const Shape& parent, const std::vector<Mat4>& parentPlaces) {
        // The parent's settings go in first, and reading the JSON over them replaces just those
        // that the shape gives itself.
        Shape shape{.color = parent.color,
                    .colorTo = parent.colorTo,
                    .shade = parent.shade,
                    .glow = parent.glow,
                    .bevel = parent.bevel,
                    .smooth = parent.smooth};
        ReadContext context{.strict = true};
        FromJson(json, shape, context);
        // Both sides are true or false, and equal means a mistake: a group without `shapes`, or a
        // solid that has them.
        if ((shape.shape == ShapeKind::Group) == shape.shapes.IsNull()) {
            throw JsonError("expected either \"shape\" or \"shapes\"");
        }
        std::vector<Mat4> places;
        for (const Mat4& own : Placements(shape)) {
            // The shape's own placement acts first and its parent's after it. Four copies within a
            // group that stands in three places give twelve.
            for (const Mat4& outer : parentPlaces) places.push_back(outer * own);
        }
        if (shape.shape == ShapeKind::Group) return AddAll(shape.shapes, shape, places);

        // Built and deformed once, then stamped at each place.
        Solid solid = MakeSolid(shape);
        Deform(solid, shape);
        for (const Mat4& place : places) {
            const size_t first = vertices.size();
            for (const Face& face : solid) AddFace(face, shape, place);
            // Covers only the vertices of this copy, so shapes or copies that touch keep a crease
            // between them. The span is taken after the faces are added, since adding may move the
            // vector's memory.
            if (shape.smooth.value_or(false)) Smooth(std::span(vertices).subspan(first));
        }
    }

    // Takes the face by value because its corners are moved, and the same solid is used again for
    // the next place.
    void AddFace(Face face, const Shape& shape, const Mat4& place) {
        for (Corner& corner : face.corners) corner.position = Vec3(place * Vec4(corner.position, 1));
        // A place that mirrors turns the corners anticlockwise. They are reversed before the area
        // is taken, so the winding and the normal both face outwards again.
        if (glm::determinant(place) < 0) std::ranges::reverse(face.corners);
        const Vec3 area = face.AreaVector();
        // Drops faces without area, which have no direction to normalise. Written this way round,
        // the test also catches a length that is not a number.
        if (!(Length(area) > 0)) return;

        const Paint paint = shape.color.value_or(Paint{});
        const float shade = shape.shade.value_or(1);
        // Emissive paint shines fully unless a glow is given. The clamp keeps the byte below in
        // range: 0.5 becomes 127.
        const float glow = Clamp01(shape.glow.value_or(paint.slot == PaintSlot::Emissive ? 1 : 0));
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const Corner& corner : face.corners) {
            const Color color = Lerp(paint.color, shape.colorTo.value_or(paint.color), corner.gradient);
            // Each face gets vertices of its own, even where faces meet, so edges look hard unless
            // `Smooth` runs afterwards.
            vertices.push_back({.position = corner.position,
                                .normal = glm::normalize(area),
                                .color = Pixel::From(color * Color{shade, shade, shade, 1}),
                                .uv = corner.uv * shape.tiling,
                                .slot = paint.slot,
                                .glow = static_cast<uint8_t>(glow * 255),
                                .bevel = static_cast<uint8_t>(face.isBevel ? 255 : 0)});
        }
        // Cuts the face into a fan around its first corner, which suits convex faces. Four corners
        // starting at vertex 8 give 8 9 10 and 8 10 11.
        for (uint32_t i = 2; i < face.corners.size(); ++i)
            indices.insert(indices.end(), {first, first + i - 1, first + i});
    }

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace

namespace {

MeshPtr Build(const Json& json, Mesh::Remake remake) {
    MeshBuilder builder;
    // The outermost shapes inherit from an empty shape and stand in a single, unmoved place.
    builder.AddAll(json, {}, {Mat4(1)});
    return builder.Finish(std::move(remake));
}

}  // namespace

void FromJson(const Json& json, MeshPtr& mesh, ReadContext& /*context*/) {
    static std::unordered_map<std::string, MeshPtr> cache;
    // The JSON's text is the key, so equal lists share one mesh, and the cache keeps it alive from
    // then on.
    const auto found = cache.try_emplace(json.Dump()).first;
    // Null JSON gives a null mesh. If building throws, the entry stays null and the next read
    // tries again.
    if (!found->second && !json.IsNull()) {
        // The cache's keys stay where they are, and say again how to build the mesh.
        const std::string* recipe = &found->first;
        // The rebuilt mesh gets no `remake` of its own: `Mesh::Restore` copies its lists and then
        // lets it go.
        found->second = Build(json, [recipe] { return Build(Json::Parse(*recipe), nullptr); });
    }
    mesh = found->second;
}

}  // namespace hb
