#pragma once

#include <deque>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/motion/Path.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/View.h"
#include "world/product/PigProxy.h"
#include "world/scene/ArrowProxy.h"
#include "world/upgrade/AutoAreaUI.h"

namespace ham {

class AutoAreaInfo;
class PathMoveProxy;

/// `Idle` while the area is locked or its zip line full; `Unloading` while its clock runs.
enum class AutoAreaState { Idle, Working, Unloading };
BOOST_DESCRIBE_ENUM(AutoAreaState, Idle, Working, Unloading)

/// One world's automatic supply area: a building site until it is bought, and from then on a pen
/// that sends carcasses down a zip line into the processing building.
class AutoAreaView : public View {
public:
    AutoAreaView(Node* itemGO, AutoAreaInfo& info);

    void SetData();
    void ClearData();
    void Update();

    /// Opens its upgrade window, if the camera may come over.
    void GotoTarget(bool ignoreUI);

    /// The carcasses on the zip line, the foremost first.
    const std::vector<PathMoveProxy*>& MoveList() const { return m_moveList; }
    bool IsMax() const;
    /// Takes one product's worth off the area's count. Nothing in the plant consumes it.
    void Product();

private:
    /// Puts a bought area to work.
    void Unlock();
    void RefreshData();
    void RefreshArrow();
    void CheckAreaUI();
    void SetSliderFill(float progress);
    void SetPigPath();

    void OnClick();
    void OnBought();
    void OnAutoAreaUnlock();
    void OnAutoAreaUpgrade();
    void OnFreshMovePath(const Payload& msg);

    AutoAreaInfo& m_info;
    Node* m_center = Bind("center");
    /// Where a tap on the bought area points the camera.
    Node* m_view = Bind("view");
    Node* m_site = Bind("Site");
    Node* m_zipLine = Bind("auto machine/zipline");
    Path* m_path = Bind<Path>("Path/Path");
    Node* m_slider = Bind("car_slider");
    Image* m_imgFill = Bind<Image>("car_slider/Canvas/imgFill");
    Label* m_txtState = Bind<Label>("car_slider/txtState");
    Particles* m_upgradeFX = Bind<Particles>("auto machine/HealOnce02");
    ArrowProxy m_arrow{Bind("Arrow")};
    AutoAreaUI m_areaUI;
    std::deque<PigProxy> m_pigList;

    AutoAreaState m_state = AutoAreaState::Idle;
    float m_curTime = 0;
    float m_productSandSpeed = 1;
    std::vector<PathMoveProxy*> m_moveList;
};

}  // namespace ham
