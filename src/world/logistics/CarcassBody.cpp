/*
 * Switches one carcass between its three looks: whole, skinned and cut into pieces. Reset() brings
 * back the whole one, ShowSkinned() swaps in the skinned one with its wounds, and SetMeatMove()
 * replaces that with the pieces. The other methods play animations on whichever look they belong
 * to.
 */
#include "world/logistics/CarcassBody.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "framework/core/ToolMgr.h"
#include "framework/core/Util.h"

namespace ham {
namespace {

constexpr float kWoundPopTime = 0.1f;
constexpr float kTurnOverTime = 0.2f;
constexpr float kShakeTime = 0.1f;

void TriggerAll(Node* root, std::string_view trigger) {
    for (Animator* animator : root->GetAllBelow<Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

CarcassBody::CarcassBody(Node* carcass)
    : m_diePig(Util::GetChildControl(carcass, "DiePig")),
      m_dieAnim(Util::GetChildControl<Animator>(carcass, "DiePig/pig")),
      m_pigParent(Util::GetChildControl(carcass, "pig")),
      m_pig(Util::GetChildControl(carcass, "pig/pig")),
      m_pigMeat(Util::GetChildControl(carcass, "PigMeat")),
      m_hook(Util::GetChildControl(carcass, "Hook")) {
    for (const Node* skin : m_pig->Children()) {
        // A skin part need not have wounds; those that do all feed one common list.
        const Node* wounds = skin->Find("wounds");
        if (!wounds) continue;
        for (Node* wound : wounds->Children()) m_woundList.push_back(wound);
    }
}

void CarcassBody::Reset() {
    m_diePig->SetActive(true);
    m_pig->SetActive(false);
    m_pigMeat->SetActive(false);
    m_pigParent->SetLocalRotation(kNoRotation);
    for (Node* wound : m_woundList) wound->SetActive(false);
    // Goes with hiding the wounds above, as entries from this index onwards count as hidden.
    m_curWoundIndex = 0;
}

void CarcassBody::PlayElec(bool on) {
    // Stays on until it is switched off, unlike the bend, which is triggered once.
    m_dieAnim->SetBool("elec", on);
}

void CarcassBody::PlayBend() {
    m_dieAnim->SetTrigger("bend");
}

void CarcassBody::ShowSkinned() {
    m_diePig->SetActive(false);
    m_pig->SetActive(true);
}

void CarcassBody::ShowNextWound() {
    if (m_curWoundIndex == WoundCount()) return;
    // Draws without repeats: shown wounds sit in front of the index, and one of the rest is
    // swapped up to it. With four wounds and one shown, slots 1 to 3 are left to draw from.
    std::swap(m_woundList[m_curWoundIndex],
              m_woundList[Random::Range(m_curWoundIndex, WoundCount())]);
    Node* wound = m_woundList[m_curWoundIndex++];
    wound->SetActive(true);
    ToolMgr::LocalActiveAnim(wound, Vec3{1}, kWoundPopTime);
}

void CarcassBody::DropSkin() {
    TriggerAll(m_pig, "down");
}

void CarcassBody::TurnOver() {
    // Turns the parent, while Shake() works on the child, so the two can run together.
    Tween::LocalRotate(m_pigParent, {0, 0, 180}, kTurnOverTime);
}

void CarcassBody::Shake() {
    // A call during a running shake is ignored, so shakes never overlap.
    if (!m_shaking.IsRunning()) m_shaking = ToolMgr::PlayShake(m_pig, kShakeTime);
}

void CarcassBody::SetMeatMove() {
    m_pig->SetActive(false);
    m_hook->SetActive(false);
    m_pigMeat->SetActive(true);
    for (Node* piece : Pieces()) {
        // Pieces are reused, so each one's position, rotation and hook are restored from the last
        // round.
        piece->SetLocalPosition(Vec3{0});
        piece->SetLocalRotation(kNoRotation);
        piece->SetActive(true);
        Util::GetChildControl(piece, "Hook")->SetActive(true);
    }
    TriggerAll(m_pigMeat, "shock1");
}

std::span<Node* const> CarcassBody::Pieces() const {
    return m_pigMeat->Children();
}

void CarcassBody::HideHook(Node* piece) {
    Util::GetChildControl(piece, "Hook")->SetActive(false);
}

void CarcassBody::SetMeatShock(Node* piece) {
    // Reaches the animators of this one piece, whereas SetMeatMove() triggers those of all pieces.
    TriggerAll(piece, "shock2");
}

}  // namespace ham
