/*
 * Runs a work timer that counts finished carcasses, and drives the pen, the lines and the catch
 * sequence from it. SetData, a count that leaves room, and the unloading of an idle station each
 * begin one catch, so that the show keeps step with the carcasses being worked on. The count can
 * be ahead of what hangs on the lines, so a truck asks with Unload until it gets a carcass, and
 * UnloadComplete then takes that one off the count. Fullness compares the count with the lines
 * that Refresh last worked out.
 */
#include "world/product/ExcavatorView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/Send.h"
#include "framework/core/ToolMgr.h"
#include "framework/core/Util.h"
#include "monetisation/boosts/ADUpMgr.h"
#include "progression/tutorial/TutorialMgr.h"
#include "world/machine/MachineInfo.h"
#include "world/machine/MachineMgr.h"
#include "world/product/ProductMgr.h"
#include "world/scene/AnimationEvent.h"

namespace ham {
namespace {

constexpr Vec3 kStationSpacing{10, 0, 0};
/// The seconds that one carcass takes at speed 1.
constexpr float kWorkTime = 27;
constexpr float kUnloadTime = 4;
constexpr float kMaxSpeedUpTime = 1;
constexpr float kTutorialHaste = 2;
constexpr float kPopTime = 0.1f;

// The capacity item in ProductData.cpp works out its shown value from the same 20 levels and 3
// hooks, so the two pairs have to change together.
constexpr int kLevelsPerLine = 20;
constexpr int kMostLines = 3;
constexpr int kCarcassesPerLine = 3;

constexpr std::string_view kWorkingColor = "#55FF00";
constexpr std::string_view kFullColor = "#FF8900";

float TutorialHaste() {
    return TutorialMgr::Instance().TrunckGuideCheck() ? kTutorialHaste : 1;
}

/// Shows the children of `steps` one after another, spread evenly over the item's levels.
void FreshStep(const Node& steps, const ProductData& item) {
    // Four children and a maximum level of 60 give 3 gaps of 20 levels, so the children appear at
    // levels 0, 20, 40 and 60, and stay. A lone child shows from level 0; without children the
    // loop does not run.
    const int gaps = steps.ChildCount() - 1;
    const int stepLv = gaps > 0 ? item.GetMaxLevel() / gaps : 0;
    for (int i = 0; i <= gaps; ++i) steps.Child(i)->SetActive(item.Level() >= i * stepLv);
}

}  // namespace

void ExcavatorView::OnCreate() {
    Node* model = Util::GetChildControl(GetNode(), "Model/Model/unlock");
    m_imgFill = Util::GetChildControl<Image>(GetNode(), "Fill/imgFill");
    m_shockroom = Util::GetChildControl(model, "Shockroom");
    m_levels = Util::GetChildControl(m_shockroom, "Level");
    m_slide = Util::GetChildControl(model, "slide");
    m_upgradeFX = Util::GetChildControl<Particles>(model, "HealOnce02");
    m_trails = {Util::GetChildControl(model, "Trails"), Util::GetChildControl(model, "man/Trails")};
    // SetData places the station relative to this point, so a reused one does not drift by its
    // last offset.
    m_defaultPos = GetNode()->Position();

    m_pen.emplace(Util::GetChildControl(model, "PigPos"));
    m_lines.emplace(Util::GetChildControl(model, "path/path"));
    m_sequence.emplace(*this, model);
}

void ExcavatorView::SetData(int id) {
    GetNode()->SetPosition(m_defaultPos + kStationSpacing * static_cast<float>(id));
    m_state = ExcavatorState::Working;
    // Fullness rests on the number of lines, and the colour of the bar on fullness, so this comes
    // before SetProgress.
    Refresh();
    SetProgress(0);
    m_pen->SetData();
    m_sequence->CatchPig();

    Send::RegisterMsg(SendType::OnHookDownOver, this, &ExcavatorView::OnHookDownOver);
    Send::RegisterMsg(SendType::ProductUpgrade, this, &ExcavatorView::OnProductUpgrade);
    Send::RegisterMsg(SendType::ADUpChange, this, &ExcavatorView::OnADUpChange);
}

void ExcavatorView::ClearData() {
    Send::UnregisterAll(this);
    m_sequence->ClearData();
    m_lines->ClearData();
    m_state = ExcavatorState::Idle;
    m_curProductCount = 0;
    m_curTime = 0;
    m_isOnAim = false;
    ObjectPool::Instance().Recycle(GetNode(), true);
}

void ExcavatorView::Refresh() {
    ProductMgr& intake = ProductMgr::Instance();
    const ProductData* speed = intake.GetData(ProductDataType::ExcavatorSpeed);
    const ProductData* capacity = intake.GetData(ProductDataType::ExcavatorCapacity);
    if (!speed || !capacity) return;

    m_speedMul = ADUpMgr::Instance().CountSpeedMul(ADUpType::ExcavatorUp, m_clickSpeedUp,
                                                   intake.ExcavatorSpeedUp());
    m_speed = m_speedMul * speed->GetValue(true);
    // Whole division: levels up to 19 give one line, 20 to 39 two, and from 40 on it stays at
    // three.
    m_linesInUse = std::clamp(capacity->Level() / kLevelsPerLine + 1, 1, kMostLines);
    m_maxUnloadTime = kUnloadTime -
                      intake.GetResearchProfit(ResearchSkillType::ExcavatorUnloadTime) -
                      intake.GetResearchProfit(ResearchSkillType::TruckLoadTime);

    FreshStep(*m_slide, *capacity);
    FreshStep(*m_levels, *speed);
    for (Node* trails : m_trails) trails->SetActive(m_speedMul > 1);
}

void ExcavatorView::ClickSpeedUp() {
    // Refresh hands this flag to the boost manager, so it is set first.
    m_clickSpeedUp = true;
    Refresh();
    m_pen->FreshSpeed(true);
}

int ExcavatorView::MaxSandCount() const {
    return kCarcassesPerLine * m_linesInUse;
}

float ExcavatorView::Hurry() const {
    return m_speedMul * TutorialHaste();
}

PathMoveProxy* ExcavatorView::Unload() {
    return m_curProductCount > 0 ? m_lines->TakeHead() : nullptr;
}

void ExcavatorView::UnloadComplete() {
    // A station that was enlarged while idle keeps its finished timer, and so counts a carcass at
    // once. That one needs its pig as well.
    if (m_state == ExcavatorState::Idle) m_sequence->CatchPig();
    // Has to come before the count drops. A full station starts its next carcass from zero, while
    // one that was still working keeps the time it has put in, and the next Work draws the bar
    // from that again.
    if (IsFull()) m_curTime = 0;

    --m_curProductCount;
    m_state = ExcavatorState::Working;
    SetProgress(0);
}

void ExcavatorView::SetPigToLine(PathMoveProxy* carcass) {
    m_lines->Hang(carcass, m_linesInUse);
    m_pen->CreatePig();
}

void ExcavatorView::OnUpdate() {
    m_pen->Update();
    // A full station stands still: neither the work nor the second of a click's boost runs on,
    // though its pigs keep wandering.
    if (IsFull()) return;
    if (m_state == ExcavatorState::Working) Work();

    if (!m_clickSpeedUp) return;
    m_curSpeedUpTime += Time::Delta();
    if (m_curSpeedUpTime > kMaxSpeedUpTime) {
        m_clickSpeedUp = false;
        m_curSpeedUpTime = 0;
        Refresh();
    }
}

void ExcavatorView::Work() {
    // At speed 1.5 a carcass takes 27 / 1.5 = 18 seconds, and 9 under the tutorial's haste, which
    // is asked for each time and so needs no Refresh.
    m_curTime += Time::Delta() * m_speed * TutorialHaste();
    if (m_curTime >= kWorkTime) {
        ++m_curProductCount;
        MachineMgr::Instance().CurMachineInfo()->AddInbound(1);
        if (IsFull()) {
            // The timer is left finished, which keeps the bar at 1 until a truck has loaded.
            m_state = ExcavatorState::Idle;
        } else {
            m_curTime = 0;
            m_sequence->CatchPig();
        }
    }
    SetProgress(std::min(m_curTime / kWorkTime, 1.0f));
}

void ExcavatorView::SetProgress(float progress) {
    m_progress = progress;
    m_imgFill->SetFillAmount(progress);
    m_imgFill->SetColor(ToolMgr::HexToColor(IsFull() ? kFullColor : kWorkingColor));
}

void ExcavatorView::OnHookDownOver(const Payload& msg) {
    if (msg.Get<HookType>(1) == HookType::Excavator) m_sequence->OnHookDownOver(msg.Get<Node*>(0));
}

// The office sends this message too, with types of its own, which are none of the stations'
// concern.
void ExcavatorView::OnProductUpgrade(const Payload& msg) {
    if (!msg.Holds<ProductDataType>(0)) return;
    switch (msg.Get<ProductDataType>(0)) {
        case ProductDataType::ExcavatorSpeed:
            // Another upgrade may come during the pop, so the old one is stopped before the new
            // one takes over its handle.
            m_shockroomPop.Stop();
            m_shockroomPop = ToolMgr::ActiveAnim(m_shockroom, kPopTime);
            [[fallthrough]];
        case ProductDataType::ExcavatorCapacity: m_upgradeFX->Play(); break;
        default: break;
    }
}

void ExcavatorView::OnADUpChange(const Payload& msg) {
    if (msg.Get<ADUpType>(0) == ADUpType::ExcavatorUp) Refresh();
}

}  // namespace ham
