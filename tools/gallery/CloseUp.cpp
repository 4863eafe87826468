/*
 * Takes pictures of a single template, set up from the fields of CloseUp. An interface template
 * goes on a canvas and is checked for faults; a model is posed, run, measured and then framed by a
 * camera placed to fit its points. Both spawn through the same helper and hand the finished scene
 * to the Gallery, which draws and saves it.
 */
#include "gallery/CloseUp.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particles.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "gallery/Gallery.h"
#include "support/UiFaults.h"

namespace ham {
namespace {

// Leaves room round the model: the camera fits it as if it reached 1.15 times as far from the
// middle.
constexpr float kMargin = 1.15f;
/// The grass lies a little low, so that a template's own ground covers it.
constexpr float kGrassDrop = 0.02f;

void SetActive(Node& model, const std::vector<std::string>& paths, bool active) {
    for (const std::string& path : paths) {
        Node* node = model.Find(path);
        if (!node) throw std::runtime_error{"The template has no node " + path};
        node->SetActive(active);
    }
}

// Hiding comes after showing, so a node named in both lists ends up hidden. Gives null when the
// template does not spawn, and the callers then save no picture.
Node* Spawn(GameDriver& game, const CloseUp& closeUp, Node* parent = nullptr) {
    Node* node =
        game.Spawn(fmt::format("{{use: \"{}\", with: {}}}", closeUp.path, closeUp.with), parent);
    if (!node) return nullptr;
    node->SetActive(true);
    SetActive(*node, closeUp.show, true);
    SetActive(*node, closeUp.hide, false);
    return node;
}

std::string PictureName(const CloseUp& closeUp) {
    // "props/Barn" becomes "Barn". Without a slash, rfind gives npos, and adding 1 wraps it to 0,
    // which keeps the whole path.
    return closeUp.name.empty() ? closeUp.path.substr(closeUp.path.rfind('/') + 1) : closeUp.name;
}

/// Every vertex that shows now, and the number of triangles between them.
std::pair<std::vector<Vec3>, std::size_t> Measure() {
    DrawList list;
    BuildDrawList(list);
    std::vector<Vec3> points;
    std::size_t triangles = 0;
    for (const MeshInstance& instance : list.meshes) {
        triangles += instance.mesh->TriangleCount();
        for (const MeshVertex& vertex : instance.mesh->vertices) {
            points.emplace_back(instance.placement * Vec4{vertex.position, 1});
        }
    }
    // With no mesh in view, a box two units wide stands in, so that the camera still has something
    // to fit.
    if (points.empty()) points = {Vec3{-1, 0, -1}, Vec3{1, 2, 1}};
    return {std::move(points), triangles};
}

/// The middle of the points as the camera sees them.
Vec3 MiddleInView(Quat view, std::span<const Vec3> points) {
    // The box is taken along the camera's axes and its centre turned back to the world. The centre
    // of a box along the world's axes could lie off the middle of the picture.
    Bounds seen;
    for (const Vec3 point : points) seen.Add(glm::conjugate(view) * point);
    return view * seen.Center();
}

/// How far from `target` the camera must stand to take in all the points.
float FittingDistance(const Camera& camera, Vec2 screen, Vec3 target,
                      std::span<const Vec3> points) {
    // Half the picture's height at a distance of 1, less the margin. A field of view of 60 degrees
    // gives 0.577 / 1.15, about 0.5.
    const float slope = std::tan(glm::radians(camera.FieldOfView()) / 2) / kMargin;
    const Quat toView = glm::conjugate(camera.GetNode()->Rotation());
    float distance = 0;
    for (const Vec3 point : points) {
        const Vec3 seen = toView * (point - target);
        // The field of view is vertical, so sideways reach is scaled to it: on a screen of 800 by
        // 400, x counts half.
        const float reach = std::max(std::abs(seen.x) * screen.y / screen.x, std::abs(seen.y));
        // View z grows away from the camera. At a slope of 0.5, a point with reach 1 needs a
        // distance of 2, or 2.5 if it lies 0.5 nearer than the target.
        distance = std::max(distance, reach / slope - seen.z);
    }
    return distance;
}

}  // namespace

void CloseUp::ShootInterface(Gallery& gallery) const {
    GameDriver game{gallery.OnScreen(EmptyScene())};
    Node* window = Spawn(game, *this, game.Spawn("{Canvas: {}, Image: {color: leaf-dark}}"));
    if (!window) return;
    game.Run(seconds);
    // Faults are only printed; they do not stop the picture or fail the run.
    for (const std::string& fault : FindUiFaults(window)) fmt::print("{}\n", fault);
    gallery.Save(PictureName(*this));
}

void CloseUp::Shoot(Gallery& gallery) const {
    GameDriver game{{.scene = "", .screen = size}};
    Node* model = Spawn(game, *this);
    if (!model) return;
    Node* eye = game.Spawn("Camera: {near: 0.3, far: 1000}");
    game.Step();

    // True from the start when no state is asked for. Otherwise one animator that has the state is
    // enough, and a model without animators throws.
    bool played = state.empty();
    for (Animator* animator : model->GetAllBelow<Animator>()) {
        for (const std::string& flag : set) animator->SetBool(flag, true);
        if (!state.empty()) played |= animator->Play(state);
    }
    if (!played) throw std::runtime_error{"No animator has the state " + state};
    for (Particles* particles : model->GetAllBelow<Particles>()) {
        if (playParticles) particles->Play();
    }
    if (seconds > 0) game.Run(seconds);

    // Measured after the run, to fit the pose that the picture shows, and before the grass is
    // spawned, which would swell the bounds. A strip keeps this framing for all its frames.
    const auto [points, triangles] = Measure();
    Bounds bounds;
    for (const Vec3 point : points) bounds.Add(point);
    fmt::print("{}: {} triangles, from [{:.2f}, {:.2f}, {:.2f}] to [{:.2f}, {:.2f}, {:.2f}]\n",
               path, triangles, bounds.min.x, bounds.min.y, bounds.min.z, bounds.max.x,
               bounds.max.y, bounds.max.z);

    // The turn must come first, as the middle and the distance are both worked out from the eye's
    // rotation.
    eye->SetEuler({pitch, yaw, 0});
    const Vec3 middle = MiddleInView(eye->Rotation(), points);
    const float distance = FittingDistance(*eye->Get<Camera>(), size, middle, points);
    // A zoom of 2 halves the distance. An aim moves the camera, but the distance is still the one
    // that fits round the middle.
    eye->SetPosition(aim.value_or(middle) - eye->Forward() * (distance / zoom));
    // A model that reaches down to -0.5 gets grass at -0.52; one that floats at 2 still has it at
    // -0.02.
    game.Spawn("Shapes: [{slab: 900, color: grass}]")
        ->SetPosition(kUp * (std::min(bounds.min.y, 0.0f) - kGrassDrop));

    gallery.SaveStrip(PictureName(*this), frames, [&] { game.Run(interval); });
}

}  // namespace ham
