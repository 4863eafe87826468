/*
 * Carries goods down a conveyor to a pile, and keeps the count that the pile and the counter show.
 * ProductItem reuses or adds an item, Update moves the items, AddToStation raises the count, and
 * ReduceItem lowers it when a forklift loads. The model in StationInfo has a count of its own,
 * which SetData copies; SetData must therefore come before any call that refreshes the display.
 */
#include "world/machine/StationView.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Path.h"
#include "engine/render/Particles.h"
#include "engine/ui/Label.h"
#include "framework/core/Send.h"
#include "progression/research/ResearchMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/machine/BrickPileProxy.h"
#include "world/machine/MachineMgr.h"
#include "world/machine/MachineViewMgr.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

/// How far along its conveyor each station's press stands.
constexpr std::array kPathCenter{0.5f, 0.62f, 0.68f, 0.72f, 0.75f};
constexpr float kTrackSpeed = 3.4f;
constexpr float kTutorialFieldOfView = 30;

}  // namespace

StationView::StationView(int index, Node* itemGO, const Path* path)
    : View(itemGO),
      m_index(index),
      m_path(path),
      m_txtCount(Bind<Label>("Counter/txtCount")),
      m_pile(Bind<BrickPileProxy>("Brick")),
      m_upgradeFX(Bind<Particles>("HealOnce02")),
      m_anim(Bind<Animator>("machine")) {
    for (const char* name : {"track (3)", "track (4)"}) {
        const Node* track = itemGO->Find(name);
        if (Animator* anim = track ? track->Get<Animator>() : nullptr) anim->SetSpeed(kTrackSpeed);
    }
}

void StationView::SetData() {
    m_inUse = false;
    Log::Info("InUse_{}", ToText(m_inUse));
    m_stationInfo = MachineMgr::Instance().GetStation(m_index);
    // The conveyor is empty only now. At any other time this would count its items twice.
    m_curItemCount = m_stationInfo->CurItemCount();
    RefreshData();
}

void StationView::ClearData() {
    m_inUse = false;
    for (OutPutView& item : m_outPutList) item.ClearData();
}

void StationView::Update() {
    for (OutPutView& item : m_outPutList) item.Update();
}

void StationView::RefreshData() {
    const float research =
        ResearchMgr::Instance().GetProfit(WorldMgr::Instance().CurWorldID(), ResearchArea::Factory,
                                          ResearchSkillType::TeleportationSpeed);
    // The bonuses add up before they apply: research of 0.2 and an extra 0.5 give 1.7.
    m_productSpeed = 1 + research + MachineViewMgr::Instance().ExtarSpeedMul();
    RefreshItemCount();
}

void StationView::OnUpgrade() {
    // A capacity upgrade reaches the whole row, and stations not yet bought are inactive, so they
    // go without the effect.
    if (GetNode()->IsActiveInScene()) m_upgradeFX->Play();
    RefreshItemCount();
}

Vec3 StationView::GetMidPos() const {
    return m_anim->GetNode()->Position();
}

int StationView::ReduceItem(int count) {
    // With 3 on the pile and 5 asked for, 3 go, and the model is told 3 rather than 5.
    const int outCount = std::min(m_curItemCount, count);
    m_curItemCount -= outCount;
    m_stationInfo->ReduceWine(outCount);
    RefreshItemCount();
    BouncePile();
    return outCount;
}

void StationView::Deliver(int count) {
    m_stationInfo->Deliver(count);
}

void StationView::PutBack(int count) {
    // The shown pile keeps its count; the goods come back to it when SetData reads the model.
    m_stationInfo->PutBack(count);
}

void StationView::ProductItem() {
    GetProduct().Use();

    TutorialMgr& tutorial = TutorialMgr::Instance();
    if (tutorial.baseTutorialState() != BaseTutorialState::Product) return;
    tutorial.NextBaseTutorial(BaseTutorialState::Product);
    Send::SendMsg(SendType::TryCameraLook, m_outPutList.front().Go(), kTutorialFieldOfView);
}

Vec3 StationView::GetPoint(float progress) const {
    // The path is laid from the pile to the hood, so progress runs against it: 0.25 on a length of
    // 10 is the point at 7.5.
    return m_path->PointAt(m_path->Length() * (1 - progress));
}

float StationView::GetPathCenter() const {
    // A sixth station needs its own entry in the table, or at() throws.
    return kPathCenter.at(m_index);
}

void StationView::SetDown() {
    m_anim->SetTrigger("down");
}

void StationView::AddToStation() {
    BouncePile();
    // A full pile still bounces, but its count stays at the capacity.
    if (m_curItemCount < m_stationInfo->MaxCount()) {
        ++m_curItemCount;
        RefreshItemCount();
    }
    TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::WaitProductComplete);
}

OutPutView& StationView::GetProduct() {
    const auto spare = std::ranges::find_if(m_outPutList, &OutPutView::CanUse);
    // Adding an item can move the others, so the reference holds only until the next one is added.
    return spare != m_outPutList.end() ? *spare : m_outPutList.emplace_back(*this);
}

void StationView::RefreshItemCount() {
    m_pile->ShowBrick(m_curItemCount);
    m_txtCount->SetText(fmt::format("{}/{}", m_curItemCount, m_stationInfo->MaxCount()));
}

void StationView::BouncePile() {
    if (Animator* anim = m_pile->GetNode()->Get<Animator>()) anim->SetTrigger("Add");
}

}  // namespace ham
