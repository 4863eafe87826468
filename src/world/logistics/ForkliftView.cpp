/*
 * Runs one forklift as a chain of routines that repeats without end: claim a station, load from
 * its pile, reserve a carriage, drive out, unload and sell. MakeTrips is the loop, and it runs in
 * the Work scope together with the moves, so cancelling Work stops a trip at whatever point it has
 * reached. m_targetStation, m_carriageView and m_curCount record what the forklift has claimed and
 * carries, which lets AcceptOrder resume a broken-off delivery and ClearData return the goods.
 * RefreshData turns upgrades and boosts into speed, capacity and loading time.
 */
#include "world/logistics/ForkliftView.h"

#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/Send.h"
#include "framework/core/ToolMgr.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "monetisation/boosts/DoubleRVMgr.h"
#include "progression/missions/MissionReport.h"
#include "progression/offline/OfflineMgr.h"
#include "progression/research/ResearchMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/logistics/ForkliftFleet.h"
#include "world/logistics/TrainViewMgr.h"
#include "world/machine/BrickPileProxy.h"
#include "world/machine/MachineMgr.h"
#include "world/machine/StationView.h"
#include "world/office/OfficeMgr.h"
#include "world/scene/ClickProxy.h"
#include "world/scene/WorldMgr.h"

namespace ham {
namespace {

/// Seconds between two looks for goods, or for a train.
constexpr float kIdleTime = 1;
constexpr float kLoadingTime = 3;
constexpr float kTurnTime = 0.2f;
constexpr float kSpeedUpTime = 1;
constexpr float kGainTime = 1;

// With a multiplier of 1 and no office bonus, m_speed is 0.5, and 0.5 * 6 gives 3 units a second.
constexpr float kBaseSpeed = 0.5f;
/// Units a second at speed 1.
constexpr float kMoveMul = 6;
/// Seconds at speed 1 from the exit point to the train, however far that is.
constexpr float kLastLegTime = 1;
/// It stops this far from the middle of the track.
constexpr float kTrainOffset = 3;

}  // namespace

ForkliftView::ForkliftView(Node* itemGO, const Node* slot, ForkliftFleet& fleet)
    : View(itemGO),
      m_slot(slot),
      m_fleet(fleet),
      m_anim(Bind<Animator>("Model/Car_1")),
      m_carSlider(Bind("car_slider")),
      m_imgFill(Bind<Image>("car_slider/Canvas/imgFill")),
      m_psCash(Bind<Particles>("Effect_Cash")),
      m_gainTr(Bind("coinCount")),
      m_txtGain(Bind<Label>("coinCount/txt")),
      m_brickParent(Bind("Model/Car_1/Dummy001/Dummy002/BrickParent")),
      m_trails(Bind("Trails")),
      m_driver(Bind("Model/Car_1/Driver")) {
    Util::AddMissingComponent<ClickProxy>(itemGO)->OnMouseUpAsButtonEvent.Add(this,
                                                                              &ForkliftView::OnTap);
}

void ForkliftView::SetData() {
    GetNode()->SetPosition(m_slot->Position());
    GetNode()->SetRotation(m_slot->Rotation());
    GetNode()->SetActive(true);
    RefreshData();
}

void ForkliftView::ClearData() {
    // The routines stop before the fields they use are cleared. The count handed to PutBack below
    // is 0 if nothing has been loaded yet or the load is already sold.
    Work().Cancel();
    m_gainDisplay.Cancel();
    m_isModel = true;
    m_state = ForkliftState::Idle;
    m_speedUpTimeLeft = 0;
    // The stations and the trains forget their claims themselves. The goods go back to the pile.
    if (m_targetStation) m_targetStation->PutBack(m_curCount);
    m_curCount = 0;
    m_targetStation = nullptr;
    m_carriageView = nullptr;
    ShowBox(false);
    m_carSlider->SetActive(false);
    m_gainTr->SetActive(false);
    GetNode()->SetActive(false);
}

void ForkliftView::StartWork() {
    // The fleet calls this on every refresh. The flag lets only the first call through, or two
    // MakeTrips loops would steer one forklift.
    if (!std::exchange(m_isModel, false)) return;
    RefreshData();
    StartRoutine(Work(), MakeTrips());
}

void ForkliftView::Update() {
    if (m_speedUpTimeLeft <= 0) return;
    m_speedUpTimeLeft -= Time::Delta();
    if (m_speedUpTimeLeft <= 0) RefreshData();
}

void ForkliftView::RefreshData() {
    MachineMgr& machine = MachineMgr::Instance();
    bool isSpeedUp = false;
    const float mul = ADUpMgr::Instance().CountSpeedMul(ADUpType::ForkliftUp, m_speedUpTimeLeft > 0,
                                                        machine.ForkliftSpeedUp(), &isSpeedUp);
    const float bonus =
        OfficeMgr::Instance().CurOfficeInfo()->GetValue(OfficeDataType::ForkliftSpeed);
    // The office bonus is a share on top of 1: a multiplier of 2 and a bonus of 0.2 give 2 * 1.2 *
    // 0.5 = 1.2.
    m_speed = mul * (bonus + 1) * kBaseSpeed;
    // Rescales the drive already under way, so a tap or an upgrade is felt at once and not just on
    // the next leg.
    m_moveTW.SetTimeScale(m_speed);
    m_trails->SetActive(isSpeedUp && !m_isModel);
    m_driver->SetActive(!m_isModel);

    m_capacity =
        static_cast<int>(machine.CurMachineInfo()->GetValue(MachineDataType::ForkliftCapacity));
    m_loadingTime = kLoadingTime - ResearchMgr::Instance().GetProfit(
                                       WorldMgr::Instance().CurWorldID(), ResearchArea::Factory,
                                       ResearchSkillType::ForkliftLoadTime);
}

void ForkliftView::ClickSpeedUp() {
    // Taps don't add up: with 0.4 seconds left a tap sets the time back to 1, not to 1.4. The
    // speed needs working out again only if no boost was running.
    if (std::exchange(m_speedUpTimeLeft, kSpeedUpTime) <= 0) RefreshData();
}

void ForkliftView::AcceptOrder() {
    if (m_state != ForkliftState::Unloading) return;
    // Cancelling skips the end of ShowProgress and Deliver, so the slider, the lift and the
    // carriage are put right here. The goods and m_targetStation stay, and MakeTrips starts with
    // their delivery.
    Work().Cancel();
    m_carSlider->SetActive(false);
    m_anim->SetBool("lift", false);
    ReleaseCarriage();
    StartRoutine(Work(), MakeTrips());
}

// With a station in hand it begins at the delivery, where AcceptOrder broke off.
Routine ForkliftView::MakeTrips() {
    if (m_targetStation) co_await Deliver();
    for (;;) {
        // After a delivery it looks for goods straight from the exit point, and drives home only
        // if there are none. On a first trip the state is Idle, so it goes to WaitForGoods without
        // looking here.
        if (m_state != ForkliftState::Back || !ClaimStation()) co_await WaitForGoods();
        co_await Load();
        co_await Deliver();
    }
}

Routine ForkliftView::WaitForGoods() {
    if (m_state == ForkliftState::Back) {
        m_state = ForkliftState::ToSpawn;
        co_await MoveToTarget(m_slot);
    }
    m_state = ForkliftState::Idle;
    do {
        co_await Seconds(kIdleTime);
    } while (!ClaimStation());
}

Routine ForkliftView::Load() {
    m_state = ForkliftState::ToStation;
    co_await MoveToTarget(m_targetStation->GetNode());

    m_state = ForkliftState::Loading;
    co_await ShowProgress();
    // The claim covers the drive and the loading. m_targetStation itself stays set, because Sell,
    // ShowBox and ClearData still need to know where the goods came from.
    m_targetStation->SetInUse(false);
    m_curCount = m_targetStation->ReduceItem(m_capacity);
    ShowBox(true);
}

Routine ForkliftView::Deliver() {
    // Either way a carriage is reserved from here on, and DriveToTrain, Sell and ReleaseCarriage
    // use m_carriageView without a check.
    if (!FindTarget()) co_await WaitForTrain();
    const Node* exit = m_fleet.GetForkOutTF();
    const Vec3 outPos = (exit ? exit : m_slot)->Position();
    co_await DriveToTrain(outPos);

    m_state = ForkliftState::Unloading;
    m_anim->SetBool("lift", true);
    co_await ShowProgress();
    m_anim->SetBool("lift", false);

    // The state changes before Sell sends its message. An AcceptOrder that arrived in answer would
    // otherwise cancel this routine and release a carriage that is already gone.
    m_state = ForkliftState::Back;
    Sell();
    co_await TurnTo(outPos);
    co_await DriveTo(outPos);
}

Routine ForkliftView::WaitForTrain() {
    m_state = ForkliftState::WaitTrain;
    // The drive home runs beside the search, so a train can be found on the way and the forklift
    // turns off from wherever it is.
    RoutineHandle driveHome = StartRoutine(Work(), MoveToTarget(m_slot));
    do {
        co_await Seconds(kIdleTime);
    } while (!FindTarget());
    // Both drives use m_moveTW and m_turnTW, so the one home has to end before DriveToTrain
    // begins.
    driveHome.Stop();
}

Routine ForkliftView::DriveToTrain(Vec3 outPos) {
    m_state = ForkliftState::ToOut;
    co_await TurnTo(outPos);
    co_await DriveTo(outPos);

    // Keeps the x and y of the exit point, so the last leg runs along z: a carriage at z 20 gives
    // a stop at z 23.
    const Vec3 stop{outPos.x, outPos.y, m_carriageView->GetNode()->Position().z + kTrainOffset};
    co_await TurnTo(stop);
    m_state = ForkliftState::MoveToTrain;
    co_await Drive(stop, kLastLegTime);
}

Routine ForkliftView::ShowProgress() {
    m_carSlider->SetActive(true);
    // m_loadingTime is read anew each frame, so an upgrade counts midway. If research brings it to
    // 0 or below, the body never runs and nothing is divided by it.
    for (float curTime = 0; curTime < m_loadingTime; curTime += Time::Delta()) {
        m_imgFill->SetFillAmount(curTime / m_loadingTime);
        co_await NextFrame();
    }
    m_carSlider->SetActive(false);
}

Routine ForkliftView::MoveToTarget(const Node* place) {
    // Not awaited, so it turns while driving. The last turn isn't awaited either and may run on
    // into the loading.
    TurnTo(place->Position());
    co_await DriveTo(place->Position());
    TurnTo(place->Position() + place->Forward());
}

Tween ForkliftView::DriveTo(Vec3 target) {
    return Drive(target, glm::distance(GetNode()->Position(), target) / kMoveMul);
}

Tween ForkliftView::Drive(Vec3 target, float seconds) {
    m_moveTW.Kill();
    m_moveTW = Tween::Move(GetNode(), target, seconds).Linear().SetTimeScale(m_speed).In(Work());
    return m_moveTW;
}

Tween ForkliftView::TurnTo(Vec3 target) {
    m_turnTW.Kill();
    m_turnTW = Tween::LookAt(GetNode(), target, kTurnTime).In(Work());
    return m_turnTW;
}

bool ForkliftView::ClaimStation() {
    m_targetStation = m_fleet.FindForkliftTarget();
    if (m_targetStation) m_targetStation->SetInUse(true);
    return m_targetStation != nullptr;
}

bool ForkliftView::FindTarget() {
    TrainView* train = TrainViewMgr::Instance().GetCanUseTrainView(GetNode()->Position());
    m_carriageView = train ? train->GetCanUseCarriage() : nullptr;
    if (m_carriageView) m_carriageView->Reserve();
    return m_carriageView != nullptr;
}

void ForkliftView::ReleaseCarriage() {
    std::exchange(m_carriageView, nullptr)->Release();
}

void ForkliftView::Sell() {
    // The count is emptied first, so a ClearData after this point puts no sold goods back on the
    // pile.
    const int count = std::exchange(m_curCount, 0);
    m_psCash->Play();
    m_carriageView->Load(m_targetStation->TypeID(), count, m_brickParent->Position());
    ReleaseCarriage();

    m_targetStation->Deliver(count);
    const double gain = OfficeMgr::Instance().Gain(count);
    Send::SendMsg(SendType::AddOrder, count);
    ShowGain(gain);
    ShowBox(false);
}

void ForkliftView::ShowGain(double gain) {
    std::string text = "+" + ToolMgr::ACNum(gain);
    // The factor is only written beside the gain, not multiplied into it here: doubling with a
    // profit of 2 shows x4.
    const float factor =
        (DoubleRVMgr::Instance().InUse() ? 2 : 1) * OfflineMgr::Instance().Profit();
    if (factor > 1) text += fmt::format("<size=30>x{}</size>", static_cast<int>(factor));
    m_txtGain->SetText(text);
    m_gainTr->SetActive(true);

    // The label has its own scope, so an AcceptOrder that cancels Work doesn't leave it on screen.
    After(m_gainDisplay, kGainTime, [this] {
        m_gainTr->SetActive(false);
        TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::Forklift);
    });
}

void ForkliftView::ShowBox(bool show) {
    ObjectPool& pool = ObjectPool::Instance();
    // An earlier pile goes back to the pool first, so there is at most one on the forks. Showing
    // needs m_targetStation for the brick type, hiding doesn't.
    if (m_bricksPile) pool.Recycle(std::exchange(m_bricksPile, nullptr), false);
    m_anim->SetBool("carry", show);
    if (!show) return;

    const std::string name = fmt::format("Brick_{}", m_targetStation->TypeID());
    m_bricksPile = pool.Get("Brick", name, m_brickParent, true);
    if (m_bricksPile)
        Util::AddMissingComponent<BrickPileProxy>(m_bricksPile)->ShowBrick(m_curCount);
}

void ForkliftView::OnTap() {
    if (m_isModel) return;
    ClickSpeedUp();
    ReportMissionCount(MissionType::ClickAcc, 1, WorldMgr::Instance().CurWorldID());
}

}  // namespace ham
