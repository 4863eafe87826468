/*
 * Prepares saves for driven games and reaches objects in the 3D scene by finger. The setup
 * functions change a copy of a GameSetup before the start; the others need a running GameDriver.
 * TryTapInScene relies on TryPanTo, which turns a point's distance from the middle of the view
 * into drags, and both use FindPixel to find a spot clear of the interface. The Try forms return
 * false where PanTo and TapInScene fail the test.
 */
#include "support/Plant.h"

#include <algorithm>
#include <limits>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/core/Screen.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiSystem.h"
#include "framework/core/SaveKey.h"
#include "framework/core/Send.h"
#include "framework/data/DesignEnums.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/WindowMgr.h"
#include "world/autoarea/AutoAreaMgr.h"
#include "world/autoarea/AutoAreaViewMgr.h"
#include "world/camera/CameraViewMgr.h"
#include "world/machine/MachineViewMgr.h"
#include "world/product/ProductViewMgr.h"

namespace ham {
namespace {

constexpr int kWorldCount = 3;
/// A saved level above the table's highest loads as the highest.
constexpr int kTopLevel = std::numeric_limits<int>::max();

constexpr int kMostDrags = 16;
/// Any shorter, a drag could count as a tap.
constexpr float kShortestDrag = 24;
// The share of the screen's width or height that one drag may cover; a longer way is split over
// several.
constexpr float kLongestDragShare = 0.45f;
// Lets the camera glide to rest after a drag, before its position is read again.
constexpr float kGlideTime = 0.6f;
constexpr float kAimTime = 1.05f;

// Type must be described to Boost.Describe, whose enumerator names form the keys: world 2 and
// ExcavatorSpeed give "2_ExcavatorSpeed".
template <class Type>
void RaiseAll(GameSetup& setup, int worldID) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Type>>(
        [&](auto type) { setup.save[fmt::format("{}_{}", worldID, type.name)] = kTopLevel; });
}

/// The first pixel on a spiral out from `middle` that is on the screen, clear of the interface,
/// and accepted.
std::optional<Vec2> FindPixel(Vec2 middle, const std::function<bool(Vec2)>& accepts) {
    constexpr int kTries = 600;
    constexpr float kSpacing = 9;
    constexpr float kGoldenAngle = 2.39996f;
    const Vec2 screen = Screen::Instance().size;
    for (int i = 0; i < kTries; ++i) {
        const float angle = kGoldenAngle * static_cast<float>(i);
        // The square root keeps the tries evenly dense. The first is the middle itself, and the
        // last lies about 220 pixels out.
        const float reach = kSpacing * std::sqrt(static_cast<float>(i));
        const Vec2 pixel = middle + reach * Vec2{std::cos(angle), std::sin(angle)};
        // Skipped, not ended, since a later turn of the spiral may be back on the screen.
        if (glm::clamp(pixel, Vec2{0}, screen) != pixel) continue;
        if (!UiSystem::Instance().Raycast(pixel) && accepts(pixel)) return pixel;
    }
    return std::nullopt;
}

/// The travel of a finger that would bring `point` to the middle of the screen.
Vec2 DragTowards(Vec3 point) {
    const Node& eye = *Camera::Main()->GetNode();
    const Vec3 forward = eye.Forward();
    // Follows the line of sight to the height of the point, so the gap is level. With the eye at
    // height 20, the point at 0 and forward.y at -0.5, that is 40 units along. The camera must not
    // look level, or this divides by zero.
    const Vec3 gap = point - eye.Position() - forward * ((point.y - eye.Position().y) / forward.y);
    const auto pixelsAlong = [&](Vec2 axis) {
        const Vec3 pan = CameraViewMgr::Instance().PanFor(axis);
        // Projects the gap on the pan that one pixel gives: a gap of 3 along a pan of 0.02 needs
        // 150 pixels. Taking the axes apart relies on their pans being perpendicular.
        return glm::dot(gap, pan) / glm::dot(pan, pan);
    };
    return {pixelsAlong({1, 0}), pixelsAlong({0, 1})};
}

}  // namespace

GameSetup FullyUpgraded(GameSetup setup) {
    setup.save["TutorialID"] = 2;
    for (int worldID = 1; worldID <= kWorldCount; ++worldID) {
        setup.save[Util::GetSaveKey("WORLD_UNLOCK_KEY", worldID)] = 1;
        setup.save[Util::GetSaveKey("{0}_AutoAreaUnlock", worldID)] = 1;
        RaiseAll<MachineDataType>(setup, worldID);
        RaiseAll<ProductDataType>(setup, worldID);
        RaiseAll<OfficeDataType>(setup, worldID);
        RaiseAll<AutoAreaDataType>(setup, worldID);
    }
    return setup;
}

GameSetup WithoutTrucks(GameSetup setup) {
    setup.assets["refdata/product.txt"] =
        "An intake with no stun stations and no trucks.\n"
        "Index\tProductDataType\tBaseCost\tDefaultLv\tMaxLv\tIconStr\tDesc\tMissionType\n"
        "1\tExcavatorCount\t0\t0\t3\t-\t-\tNull\n"
        "2\tExcavatorSpeed\t0\t1\t100\t-\t-\tNull\n"
        "3\tExcavatorCapacity\t0\t1\t50\t-\t-\tNull\n";
    // The cost table starts at level 1.
    static const std::string kNoCostRow = "RefProductLvCost key:0";
    // The driver also fails a test whose expected error never comes, so a game with this setup has
    // to log this line.
    setup.expectedErrors.push_back(kNoCostRow);
    return setup;
}

GameSetup Midway(int worldID, GameSetup setup) {
    // Starts at 2, so world 1 gets no unlock key. Midway(3) unlocks 2 and 3, but sets levels in
    // world 3 alone.
    for (int opened = 2; opened <= worldID; ++opened) {
        setup.save[Util::GetSaveKey("WORLD_UNLOCK_KEY", opened)] = 1;
    }
    const auto key = [&](std::string_view item) { return fmt::format("{}_{}", worldID, item); };
    return setup.With("CurWorldID", worldID)
        .With(key("ExcavatorCount"), 2)
        .With(key("TruckCount"), 2)
        .With(key("MachineLv"), 3)
        .With(key("ForkliftCount"), 3)
        .With(key("PeelCount"), 2)
        .With(key("CutCount"), 2)
        .With(Util::GetSaveKey("{0}_AutoAreaUnlock", worldID), 1);
}

// False only when no free pixel is found to start from. True does not promise that the point is in
// the middle, as the camera may have stopped at its limit or the drags run out.
bool TryPanTo(GameDriver& game, Vec3 point) {
    const Vec2 screen = Screen::Instance().size;
    const Node& eye = *Camera::Main()->GetNode();
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const Vec2 wanted = DragTowards(point);
        const Vec2 excess = glm::abs(wanted) / (screen * kLongestDragShare);
        // Shortens both axes alike, to keep the direction. On 540 x 960 the limits are 243 and
        // 432, so a wanted (486, 100) has an excess of 2 and becomes (243, 50). The 1 leaves short
        // drags as they are.
        const Vec2 travel = wanted / std::max({excess.x, excess.y, 1.0f});
        if (glm::length(travel) < kShortestDrag) break;

        // Centres the drag on the screen: a travel of 243 across 540 starts at 148.5 and ends at
        // 391.5, unless the spiral has to move it.
        const auto from = FindPixel((screen - travel) / 2.0f, [](Vec2) { return true; });
        if (!from) return false;
        const Vec3 before = eye.Position();
        game.Drag(*from, *from + travel, 0.1f);
        game.Run(kGlideTime);
        // The camera hardly moved, so more drags would not help.
        if (glm::distance(before, eye.Position()) < 0.1f) break;
    }
    return true;
}

void PanTo(GameDriver& game, Vec3 point) {
    if (!TryPanTo(game, point)) ReportFailure("The interface leaves no ground to drag");
}

bool TryTapInScene(GameDriver& game, const Node* node) {
    // The collider must be on the node itself; one on a child does not count.
    const BoxCollider* box = node ? node->Get<BoxCollider>() : nullptr;
    if (!box) return false;

    const auto findBox = [&] {
        // Only a pixel whose pick is this very box will do, so a box in front of it cannot take
        // the tap.
        return FindPixel(Camera::Main()->WorldToScreen(box->WorldCenter()),
                         [&](Vec2 pixel) { return BoxCollider::Pick(pixel) == box; });
    };
    // A vehicle may have driven on by the time the camera arrives.
    constexpr int kMostPans = 4;
    std::optional<Vec2> pixel;
    for (int pans = 0; !pixel && pans < kMostPans; ++pans) {
        // The centre is read anew for each pan, to follow a box that moves.
        if (!TryPanTo(game, box->WorldCenter())) return false;
        pixel = findBox();
    }
    if (pixel) game.Tap(*pixel);
    return pixel.has_value();
}

void TapInScene(GameDriver& game, const Node* node) {
    if (TryTapInScene(game, node)) return;
    ReportFailure("No press reaches " + (node ? node->FullPath() : "a missing node"));
}

// Works by messages, so it needs no free ground to drag, unlike PanTo.
void AimCamera(GameDriver& game, Vec3 point, float fieldOfView) {
    Send::SendMsg(SendType::TryCameraLook, nullptr, fieldOfView);
    Send::SendMsg(SendType::TryCameraLookPos, point);
    game.Run(kAimTime);
}

void VisitEveryView(GameDriver& game, const std::function<void(const std::string& view)>& look) {
    look("Start");
    const Node* hall = MachineViewMgr::Instance().ItemView()->GetNode();
    std::vector<std::pair<std::string, const Node*>> buildings{
        {"Intake", ProductViewMgr::Instance().ItemView()->GetNode()},
        {"Hall", hall},
        {"Peeler", hall->Find("PeelMachine/Machine0")},
        {"Cutter", hall->Find("CutMachine/Machine0")}};
    // The supply building joins the round only once its area is unlocked.
    if (AutoAreaMgr::Instance().CurAutoAreaInfo()->IsUnlock()) {
        buildings.emplace_back("Supply", AutoAreaViewMgr::Instance().ItemView()->GetNode());
    }
    for (const auto& [name, building] : buildings) {
        TapInScene(game, building);
        game.SettleWindows();
        // The sheet is taken to be the last window in the list, so each tap on a building must
        // have opened one.
        const std::string sheet = WindowMgr::OpenList().back();
        game.Tap(WindowMgr::GetWindow(sheet)->GetNode()->Find("Root/BG/Btn_closed"));
        game.SettleWindows();
        // Gives the camera time to come to rest after the sheet has closed, before the view is
        // looked at.
        game.Run(kAimTime);
        look(name);
    }
}

}  // namespace ham
