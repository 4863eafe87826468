/*
 * Hands out pigs in turn from a list of slots, where a pig belongs to its slot until Select moves
 * it out to the caller, after which Update and FreshSpeed pass it by.
 */
#include "world/product/PigPen.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace ham {

PigPen::PigPen(const Node* pigPos) {
    for (Node* slot : pigPos->Children()) m_slots.push_back({slot, nullptr});
}

void PigPen::SetData() {
    for (Slot& slot : m_slots) {
        if (slot.pig) slot.pig->SetData();
    }
    CreatePig();
}

void PigPen::Update() {
    for (Slot& slot : m_slots) {
        if (slot.pig) slot.pig->Update();
    }
}

void PigPen::FreshSpeed(bool isSpeedUp) {
    for (Slot& slot : m_slots) {
        if (slot.pig) slot.pig->FreshSpeed(isSpeedUp);
    }
}

void PigPen::CreatePig() {
    for (Slot& slot : m_slots) {
        // A chosen pig stands on its slot until the worker lifts it.
        if (slot.trans->ChildCount() > 0) continue;
        slot.pig = std::make_unique<PigProxy>(slot.trans);
        slot.pig->SetData();
    }
}

bool PigPen::HasPig() const {
    return std::ranges::any_of(m_slots, &Slot::IsTaken);
}

std::unique_ptr<PigProxy> PigPen::Select() {
    const auto slot = std::ranges::find_if(m_slots, &Slot::IsTaken);
    if (slot == m_slots.end()) return nullptr;

    std::unique_ptr<PigProxy> pig = std::move(slot->pig);
    pig->OnSelect();
    // The emptied slot goes to the back, so A, B, C becomes B, C, A, and B is next. `slot` may
    // name another slot from then on, which is why the pig is moved out first.
    std::rotate(slot, slot + 1, m_slots.end());
    return pig;
}

}  // namespace ham
