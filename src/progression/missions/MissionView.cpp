/*
 * Draws one mission slot as a row and turns a press of its button into a claim or a trip to the
 * target. SetData ties the row to a slot and shows it, ClearData unties and hides it, and Refresh
 * and the button handler rely on a tied slot.
 */
#include "progression/missions/MissionView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/ToolMgr.h"
#include "progression/missions/MissionInfo.h"
#include "progression/missions/MissionRewards.h"
#include "progression/missions/MissionWindow.h"

namespace ham {
namespace {

constexpr auto kReachedColor = "#00E5BE";
constexpr auto kGoColor = "#37BC00";

}  // namespace

MissionView::MissionView(Node* node) : View(node) {
    OnClick("Btn_collect", &MissionView::OnButtonClick);
}

void MissionView::SetData(MissionInfo& mission) {
    // A slot without a mission has the type Null and a null Ref(), so it must leave before the
    // icon is read.
    if (mission.Type() == MissionType::Null) return ClearData();
    m_missionInfo = &mission;
    Util::SetSprite(Bind<Image>("top/Icon_sign"), mission.Ref()->IconStr);
    ShowRewardIcon(Bind<Image>("Reward_bg/Icon"), mission);
    Refresh();
    GetNode()->SetActive(true);
}

void MissionView::ClearData() {
    m_missionInfo = nullptr;
    GetNode()->SetActive(false);
}

void MissionView::Refresh() {
    const MissionInfo& mission = *m_missionInfo;
    Bind<Label>("top/Text")->SetText(mission.GetDesc());
    Bind<Label>("Reward_bg/txtReward")->SetText(ToText(mission.Reward()));
    Bind<Image>("Reward_bg/Slider/imgFill")->SetFillAmount(mission.Progress());
    Bind<Label>("Reward_bg/Slider/Text")
        ->SetText(ToText(mission.CurValue()) + "/" + ToText(mission.TargetValue()));

    const bool claimed = mission.IsClaimed();
    // Claimed and claimable rows share a colour; the mask and the button's image mark the claimed
    // one, whose label is hidden. A mission at 3 of 10 shows GO in the other colour.
    const bool reached = claimed || mission.CanComplete();
    Label* action = Bind<Label>("Btn_collect/Text");
    Util::SetText(action, mission.CanComplete() ? "Collect" : "GO");
    action->GetNode()->SetActive(!claimed);
    Bind("Btn_collect/Image")->SetActive(claimed);
    Bind("mask")->SetActive(claimed);
    Bind<Image>("Btn_collect")->SetColor(ToolMgr::HexToColor(reached ? kReachedColor : kGoColor));
}

void MissionView::OnButtonClick() {
    MissionInfo& mission = *m_missionInfo;
    // A claimed mission matches neither branch, so its button does nothing.
    if (mission.CanComplete()) {
        ClaimMission(mission, Bind("Btn_collect")->Position());
    } else if (!mission.IsClaimed()) {
        // The mission lives in its world's group, not in the window, so the reference still holds
        // after the window is closed.
        WindowMgr::CloseWindow<MissionWindow>();
        mission.GotoTarget();
    }
}

}  // namespace ham
