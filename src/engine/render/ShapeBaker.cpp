/*
 * Bakes a list of described shapes into a model. Baker walks the entries and passes placement,
 * colour and other styling down through nested groups, while repeats and mirrors multiply what
 * lies below them. Shapes end up as placed surfaces in one ModelBuilder, which makes the meshes.
 * Finished models are kept by the hash of their list, so equal lists are baked once.
 */
#include "engine/render/ShapeBaker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>
#include <unordered_map>

#include "engine/core/App.h"
#include "engine/motion/Curve.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/ShapeKinds.h"
#include "engine/scene/TemplateExpander.h"

namespace ham {
namespace {

constexpr std::size_t kMostTriangles = 300'000;
constexpr std::size_t kMostParts = 100'000;
constexpr int kMostCopies = 4096;

/// The lower-case keys that a group may have. It can be a whole template, so a node's are too.
constexpr std::string_view kGroupKeys[] = {"at",   "turn", "scale",  "repeat", "mirror", "color",
                                           "glow", "flat", "shadow", "hidden", "tag",    "layer"};

struct BakedModels : Singleton<BakedModels> {
    std::unordered_map<std::size_t, Model> byContent;
};

/// What a group hands down to its members.
struct Context {
    Mat4 placement{1};
    Color color;
    float glow = 0;
    bool faceted = false;
    // Empty until an entry sets it; AddShape then decides by the form of the shape.
    std::optional<bool> castsShadow;
};

Mat4 Spot(Vec3 position, float yaw, float scale) {
    return Placement(position, FromEuler({0, yaw, 0}), Vec3{scale});
}

std::vector<Mat4> ListedCopies(const Value& spots) {
    std::vector<Mat4> copies;
    for (const Value& spot : spots.Items()) {
        const auto n = spot.As<std::vector<float>>();
        // Yaw defaults to 0 and scale to 1, so [1, 0, 2, 90] is a quarter turn at full size.
        if (n.size() < 3 || n.size() > 5) spot.Fail("expected [x, y, z], then yaw and scale");
        copies.push_back(
            Spot({n[0], n[1], n[2]}, n.size() > 3 ? n[3] : 0, n.size() > 4 ? n[4] : 1));
    }
    return copies;
}

/// Evenly spaced from end to end, as near to `every` apart as that allows.
std::vector<Mat4> CopiesAlong(const Value& repeat) {
    const auto curve = Curve::From(repeat["along"]);
    const Vec2 trim = repeat.Get("trim", Vec2{0});
    const float length = curve->Length() - trim.x - trim.y;
    // A length of 10 with `every` at 3 gives 3 gaps of 3.33: four copies on an open curve, three
    // on a closed one. There is at least one gap, however short the curve.
    const float gaps = std::max(std::round(length / repeat.Get("every", 1.0f)), 1.0f);
    // Put this way round to refuse NaN and infinity too, as from an `every` of 0, before the count
    // is turned into an int.
    if (!(gaps < kMostCopies)) repeat.Fail("too many copies");

    // When both ends meet, a last copy would stand on the first.
    const bool closed = curve->PointAt(trim.x) == curve->PointAt(curve->Length() - trim.y);
    std::vector<Mat4> copies;
    for (int i = 0; i < int(gaps) + (closed ? 0 : 1); ++i) {
        const float distance = trim.x + length * float(i) / gaps;
        const Quat heading = LookRotation(curve->DirectionAt(distance));
        copies.push_back(Placement(curve->PointAt(distance), heading, Vec3{1}));
    }
    return copies;
}

/// A row or grid. Each copy may turn on from the last, and stray from its place by chance.
std::vector<Mat4> GridCopies(const Value& repeat) {
    const Vec3 turn = repeat.Get("turn", Vec3{0});
    const Vec3 jitter = repeat.Get("jitter", Vec3{0});
    const float spin = repeat.Get("spin", 0.0f);
    const float vary = repeat.Get("vary", 0.0f);

    // Scenery must look the same in every run, so it does not draw on the run's source of chance.
    std::mt19937 source{static_cast<std::uint32_t>(repeat.Get("seed", 1))};
    const auto chance = [&] { return float(source()) / float(source.max()) * 2 - 1; };

    std::vector<Mat4> copies;
    for (const Vec3 offset : GridOffsets(repeat)) {
        // Five numbers are drawn for each copy even if jitter, spin and vary are 0. So changing
        // one of these leaves the chance behind the others, and behind later copies, as it was.
        const Vec3 stray{chance(), chance(), chance()};
        // The first copy is not turned on: a turn of 15 gives 0, 15, 30 and so on, before spin.
        const Vec3 angles = turn * float(copies.size()) + kUp * spin * chance();
        const Vec3 scale{1 + vary * chance()};
        copies.push_back(Placement(offset + stray * jitter, FromEuler(angles), scale));
    }
    return copies;
}

std::vector<Mat4> ReadCopies(const Value& repeat) {
    // One copy in place, so that callers need no case for a missing `repeat`.
    if (!repeat) return {Mat4{1}};
    if (repeat["each"]) return ListedCopies(repeat["each"]);
    return repeat["along"] ? CopiesAlong(repeat) : GridCopies(repeat);
}

std::vector<Mat4> ReadMirrors(const Value& axes) {
    std::vector<Mat4> mirrors{Mat4{1}};
    if (!axes) return mirrors;
    for (const char letter : axes.Text()) {
        // The list doubles with each letter, to 2, 4 and then 8, so a size above 4 means a fourth
        // letter.
        if (letter < 'x' || letter > 'z' || mirrors.size() > 4) axes.Fail("expected x, y or z");
        Mat4 flip{1};
        flip[letter - 'x'][letter - 'x'] = -1;
        // Loops over a copy, because adding to the vector while walking it would invalidate the
        // iterators.
        for (const Mat4& mirror : std::vector{mirrors}) mirrors.push_back(flip * mirror);
    }
    return mirrors;
}

Bounds BoundsOf(const Surface& surface) {
    Bounds bounds;
    for (const Surface::Point& point : surface.points) bounds.Add(point.position);
    return bounds;
}

Mat4 OwnPlacement(const Value& entry) {
    return Placement(entry.Get("at", Vec3{0}), FromEuler(entry.Get("turn", Vec3{0})),
                     entry.Get("scale", Vec3{1}));
}

/// `on` stands the turned and scaled shape with its lowest point at that height.
Surface PlaceShape(const Surface& shape, const Value& entry) {
    Surface placed = shape.Placed(OwnPlacement(entry));
    if (const Value& on = entry["on"]) {
        // If the placed shape reaches down to y = -0.5, an `on` of [2, 1, 0] moves it by [2, 1.5,
        // 0]. This comes on top of `at`.
        const Vec3 shift = on.As<Vec3>() - kUp * BoundsOf(placed).min.y;
        for (Surface::Point& point : placed.points) point.position += shift;
    }
    return placed;
}

/// Paint and ground: it would only shade itself.
bool IsLevelFace(const Surface& surface) {
    return std::ranges::all_of(surface.points, [](auto& point) { return point.normal.y > 0.999f; });
}

class Baker {
public:
    Model Bake(const Value& list) {
        for (const Value& entry : list.Items()) AddEntry(entry, {});
        return m_builder.Build();
    }

private:
    void AddEntry(const Value& entry, Context context);
    void AddMembers(const Value& group, const Context& context);
    void AddShape(const Surface& shape, const Context& context);

    ModelBuilder m_builder;
    std::size_t m_parts = 0;
};

// The context is taken by value, so what an entry changes reaches its members but not its
// siblings.
void Baker::AddEntry(const Value& entry, Context context) {
    if (entry.Get("hidden", false)) {
        entry.Entries();  // Counts its keys as read.
        return;
    }
    entry.Read("glow", context.glow);
    entry.Read("flat", context.faceted);
    if (const Value& shadow = entry["shadow"]) context.castsShadow = shadow.As<bool>();
    const Value& color = entry["color"];
    const std::vector<Color> colors = color.IsList() && !color.Items().empty()
                                          ? color.As<std::vector<Color>>()
                                          : std::vector{entry.Get("color", context.color)};

    std::optional<Surface> shape = ReadShape(entry);
    if (shape) shape = PlaceShape(context.faceted ? shape->Faceted() : *shape, entry);
    // PlaceShape has already moved the points of a shape, and using its placement again would
    // apply it twice. A group has no points of its own, so its placement goes to its members.
    const Mat4 own = shape ? Mat4{1} : OwnPlacement(entry);
    const Mat4 outer = context.placement;
    const std::vector<Mat4> copies = ReadCopies(entry["repeat"]);

    for (const Mat4& mirror : ReadMirrors(entry["mirror"])) {
        for (std::size_t i = 0; i < copies.size(); ++i) {
            // Counts across the whole list, since nested repeats multiply: 100 copies of 100
            // copies of 100 would be a million.
            if (++m_parts > kMostParts || m_builder.TriangleCount() > kMostTriangles) {
                entry.Fail("too many shapes");
            }
            // Applies from the right: own placement, copy, mirror, then the group above. A mirror
            // thus reflects the whole row of copies, not each one in its spot.
            context.placement = outer * mirror * copies[i] * own;
            // Three copies with two colours get the first, the second and the first again; every
            // mirror image repeats the same order.
            context.color = colors[i % colors.size()];
            shape ? AddShape(*shape, context) : AddMembers(entry, context);
        }
    }
}

/// Takes the shapes of a group and of any nodes below it, and leaves out their other components.
void Baker::AddMembers(const Value& group, const Context& context) {
    for (const auto& [key, value] : group.Entries()) {
        if (key == "Shapes") {
            for (const Value& entry : value.Items()) AddEntry(entry, context);
        } else if (key.starts_with('/')) {
            AddEntry(value, context);
        } else if (!std::isupper(static_cast<unsigned char>(key[0])) &&
                   std::ranges::count(kGroupKeys, key) == 0) {
            group.Fail("'" + key + "' is no kind of shape and no key of a group");
        }
    }
}

void Baker::AddShape(const Surface& shape, const Context& context) {
    const Surface placed = shape.Placed(context.placement);
    // Judged after placement, so a flat face that a group tilts does cast a shadow. An explicit
    // `shadow` wins over this.
    const bool castsShadow = context.castsShadow.value_or(!IsLevelFace(placed));
    m_builder.Add(placed, {context.color, context.glow, castsShadow});
}

}  // namespace

std::shared_ptr<const Model> BakeShapes(const Value& list) {
    return list.Shared<Model>([&] {
        auto& models = BakedModels::Instance().byContent;
        const std::size_t content = list.Hash();
        if (!models.contains(content)) {
            Model model = Baker{}.Bake(list);
            // Must follow the bake, since baking is what reads the keys.
            list.RejectUnreadKeys();
            models.emplace(content, std::move(model));
        }
        return models.at(content);
    });
}

}  // namespace ham
