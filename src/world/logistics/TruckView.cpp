/*
 * Runs a truck's round trip as a state machine that Drive steps once a frame. On the path its
 * place is the single number m_cardis, which Advance raises up to a limit set by the queue, the
 * station or the truck ahead; off it, a tween moves the node while m_cardis stays near the path's
 * end. SetTargetExcavator and OnUnloadingFinish are called from outside, and the truck waits until
 * they are.
 */
#include "world/logistics/TruckView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/core/InstantiateMgr.h"
#include "framework/core/ToolMgr.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "progression/missions/MissionReport.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/logistics/PathMoveProxy.h"
#include "world/machine/MachineViewMgr.h"
#include "world/office/OfficeMgr.h"
#include "world/office/OfficeView.h"
#include "world/product/ExcavatorView.h"
#include "world/scene/ClickProxy.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

// Units a second at speed 1.
constexpr float kPathSpeed = 4;
constexpr float kOffPathSpeed = 5;

/// From one truck to the next, parked or driving.
constexpr float kTrunkOffset = 5;
/// This near the path's end counts as there.
constexpr float kEndReach = 0.1f;
constexpr float kGlideTime = 0.2f;
constexpr float kBoostTime = 1;
constexpr float kPopTime = 0.1f;

/// Until a station names its own.
constexpr float kDefaultLoadingTime = 4;
constexpr float kLoadRatePerValue = 5;
constexpr Vec3 kCargoPos{0, 0.386f, 0};
constexpr Vec3 kCargoAngles{0, 0, -180};

constexpr Vec3 kUnloadAngles{0, 90, 0};
constexpr float kUnloadTurnTime = 1;

}  // namespace

HAM_COMPONENT(TruckView);

void TruckView::OnCreate() {
    Node* node = GetNode();
    m_pigPos = Util::GetChildControl(node, "PigPos");
    m_trails = Util::GetChildControl(node, "Trails");
    m_carFillGO = Util::GetChildControl(node, "car_slider");
    m_imgFill = Util::GetChildControl<Image>(node, "car_slider/Canvas/imgFill");
    m_showFX = Util::GetChildControl<Particles>(node, "Model/HealOnce02");
    m_trails->SetActive(false);
    Util::AddMissingComponent<ClickProxy>(node)->OnMouseUpAsButtonEvent.Add(this,
                                                                            &TruckView::OnClick);
}

void TruckView::SetData(OfficeView* officeView, int id) {
    m_officeView = officeView;
    m_index = id;
    m_state = TruckState::Exit;
    m_boostLeft = 0;
    m_glide.reset();
    m_curLoadingTime = 0;
    m_maxLoadingTime = kDefaultLoadingTime;
    m_carFillGO->SetActive(false);

    PlaceAt(QueueSpot());
    Pop();
    m_showFX->Play();
    m_officeView->AddWait(this);

    Send::RegisterMsg(SendType::OnTruckUnlock, this, &TruckView::OnTruckUnlock);
    Send::RegisterMsg(SendType::ADUpChange, this, &TruckView::OnADUpChange);
}

void TruckView::ClearData() {
    // Once the processing building has lifted the carcass off, it is the building's to clear.
    const bool aboard = m_targetPig && m_targetPig->GetNode()->IsWithin(m_pigPos);
    // During Loading the carcass is not yet under m_pigPos, since FinishLoading attaches it, so
    // that state needs its own test.
    if (aboard || m_state == TruckState::Loading) m_targetPig->ClearData();
    m_targetPig = nullptr;
    m_targetExcavator = nullptr;
    Send::UnregisterAll(this);
    InstantiateMgr::Instance().RecoveryObject(GetNode());
}

void TruckView::Refresh() {
    OfficeMgr& office = OfficeMgr::Instance();
    bool boosted = false;
    const float mul = ADUpMgr::Instance().CountSpeedMul(ADUpType::TruckUp, m_boostLeft > 0,
                                                        office.TruckSpeedUp(), &boosted);
    const float value = office.CurOfficeInfo()->GetValue(OfficeDataType::TruckSpeed);
    // Loading takes m_maxLoadingTime divided by this rate, before boosts. With a maximum of 4, a
    // value of 0.5 gives a rate of 2.5 and so 1.6 seconds; a value of 2 gives 10, capped at 4,
    // hence one second. The floor of 1 keeps low values from stretching the time beyond the
    // maximum.
    m_loadProfit = std::max(std::min(kLoadRatePerValue * value, m_maxLoadingTime), 1.0f);
    m_speed = mul * (value + 1) / 2;
    m_moveTW.SetTimeScale(m_speed);
    m_trails->SetActive(boosted);
}

void TruckView::Drive() {
    // Comes before the tutorial's hold, so a boost runs out even while the truck stands still.
    UpdateBoost();
    if (TutorialMgr::Instance().CantMove(true)) return;

    // Two passes, so that a loaded truck takes two steps a frame: it drives at double rate.
    if (m_state == TruckState::Loading) {
        UpdateLoading();
    } else {
        UpdateMove();
    }

    // The state is read again after the first pass, so a truck that has just finished loading
    // takes its first step in the same frame.
    if (m_state == TruckState::Exit) {
        ToStart();
    } else if (m_state == TruckState::ToExcavator) {
        ToExcavator();
    } else if (m_state == TruckState::ToTransport) {
        ToTransport();
    }
    UpdateGlide();
}

// The trip

void TruckView::UpdateMove() {
    if (m_state == TruckState::ToTransport) {
        ToTransport();
    } else if (m_state == TruckState::FindExcavator && m_targetExcavator->IsCanUse()) {
        m_state = TruckState::ToExcavator;
        ToExcavator();
    }
}

void TruckView::ToStart() {
    // Does nothing while a tween brings the truck back, as long as the queue spot lies short of
    // the path's end: m_cardis is still near that end, and Advance never goes backwards.
    Advance(QueueSpot());
}

void TruckView::SetTargetExcavator(ExcavatorView* station) {
    m_targetExcavator = station;
    m_maxLoadingTime = station->MaxUnloadTime();
    m_state = TruckState::FindExcavator;
}

void TruckView::ToExcavator() {
    const Vec3 station = m_targetExcavator->GetNode()->Position();
    const float stop = m_officeView->TruckPath().ClosestDistance(station);
    // Advance lands exactly on its limit, so the truck does reach the stop and the test needs no
    // tolerance. If the truck ahead holds it short of there, it waits and tries again in the next
    // frame.
    if (m_cardis < stop) return Advance(std::min(stop, RoadLimit()));
    if (m_targetExcavator->CurProductCount() <= 0) return;

    // The count can run ahead of the carcasses that have reached the hooks.
    m_targetPig = m_targetExcavator->Unload();
    if (m_targetPig) m_state = TruckState::Loading;
}

void TruckView::UpdateLoading() {
    m_curLoadingTime += Time::Delta() * ADUpMgr::Instance().TotalSpeedUpMul() * m_loadProfit;
    if (m_curLoadingTime >= m_maxLoadingTime) return FinishLoading();
    m_carFillGO->SetActive(true);
    m_imgFill->SetFillAmount(m_curLoadingTime / m_maxLoadingTime);
}

void TruckView::FinishLoading() {
    m_targetPig->FreshState(PathState::Idle);
    Node* cargo = m_targetPig->GetNode();
    cargo->SetParent(m_pigPos, Keep::Local);
    cargo->SetLocalPosition(kCargoPos);
    cargo->SetLocalEuler(kCargoAngles);

    m_carFillGO->SetActive(false);
    m_curLoadingTime = 0;
    m_state = TruckState::ToTransport;

    m_targetExcavator->UnloadComplete();
    std::exchange(m_targetExcavator, nullptr)->SetOnAim(false);
    TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::LoadingTruck);
    Pop();
}

void TruckView::ToTransport() {
    if (m_cardis < m_officeView->TruckPath().Length() - kEndReach) return Advance(RoadLimit());
    if (MachineViewMgr::Instance().PeelMaxCheck()) return;

    // Neither pass of Drive acts on Unloading, so the tween has the node to itself, and the truck
    // then waits for OnUnloadingFinish.
    m_state = TruckState::Unloading;
    Tween::Rotate(GetNode(), kUnloadAngles, kUnloadTurnTime);
    DriveOffPath(m_officeView->DownPos()).Linear().OnComplete([this] {
        Send::SendMsg(SendType::AddUnloadTruck, this);
    });
}

void TruckView::OnUnloadingFinish() {
    m_state = TruckState::Exit;
    DriveOffPath(m_officeView->StartPos()).OnComplete([this] {
        m_officeView->OnTrunkFinish(this);
        TryExit();
    });
}

void TruckView::TryExit() {
    m_targetPig = nullptr;
    // The tween moved only the node. Left near the path's end, m_cardis would make ToExcavator
    // take the next station as already reached, so it is reset before the truck asks for one.
    PlaceAt(0);
    m_officeView->AddWait(this);
}

// Driving

void TruckView::Advance(float limit) {
    if (m_cardis >= limit) return;
    PlaceAt(std::min(m_cardis + Time::Delta() * m_speed * kPathSpeed, limit));
}

void TruckView::PlaceAt(float distance) {
    const Path& path = m_officeView->TruckPath();
    m_cardis = distance;
    GetNode()->SetPosition(path.PointAt(distance, m_end));
    GetNode()->SetRotation(path.RotationAt(distance, m_end));
}

Vec3 TruckView::GetCarDisPos() const {
    return m_officeView->TruckPath().PointAt(m_cardis, PathEnd::Loop);
}

float TruckView::RoadLimit() const {
    if (m_index == 0) return m_officeView->TruckPath().Length();
    // If the truck ahead is at 12, this one may go up to 7. A limit that lies behind the truck
    // just makes Advance do nothing.
    return m_officeView->GetPreDis(m_index) - kTrunkOffset;
}

float TruckView::QueueSpot() const {
    // Of five trucks, index 0 parks at 25 and index 4 at 5, if the path is long enough. One more
    // truck therefore moves each of these spots forward by 5, the gap that the glide covers.
    const auto place = static_cast<float>(m_officeView->GetTruckCount() - m_index);
    return std::clamp(kTrunkOffset * place, 0.0f, m_officeView->TruckPath().Length());
}

Tween TruckView::DriveOffPath(Vec3 to) {
    const Vec3 from = GetNode()->Position();
    to.y = from.y;
    m_moveTW = Tween::Move(GetNode(), to, glm::distance(from, to) / kOffPathSpeed);
    return m_moveTW.SetTimeScale(m_speed);
}

void TruckView::OnTruckUnlock() {
    if (m_cardis < QueueSpot()) m_glide = Glide{m_cardis};
}

void TruckView::UpdateGlide() {
    if (!m_glide) return;
    if (m_cardis >= QueueSpot()) return m_glide.reset();
    m_glide->elapsed += Time::Delta();
    // The fraction is of the whole way from the fixed start, so 0.1 seconds is halfway. At 1 the
    // truck is on its spot, and the next call ends the glide.
    PlaceAt(std::lerp(m_glide->from, QueueSpot(), std::min(m_glide->elapsed / kGlideTime, 1.0f)));
}

void TruckView::Pop() {
    ToolMgr::LocalActiveAnim(GetNode(), Vec3{1}, kPopTime);
}

// Boosts

void TruckView::OnClick() {
    ClickSpeedUp();
    ReportMissionCount(MissionType::ClickAcc, 1, WorldMgr::Instance().CurWorldID());
}

void TruckView::ClickSpeedUp() {
    // A tap during a boost only refills its time, as the speeds already include it.
    if (std::exchange(m_boostLeft, kBoostTime) <= 0) Refresh();
}

void TruckView::UpdateBoost() {
    if (m_boostLeft <= 0) return;
    m_boostLeft -= Time::Delta();
    // The speeds are stored, not worked out each frame, so the end of a boost needs its own
    // Refresh.
    if (m_boostLeft <= 0) Refresh();
}

void TruckView::OnADUpChange(const Payload& msg) {
    if (msg.Get<ADUpType>(0) == ADUpType::TruckUp) Refresh();
}

}  // namespace ham
