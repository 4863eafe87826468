/*
 * One dimming node that is shown and hidden rather than made anew; its state tells whether a
 * window has it in use.
 */
#include "framework/ui/MaskItemView.h"

#include "engine/ui/AlphaGroup.h"
#include "framework/core/Util.h"

namespace ham {

MaskItemView::MaskItemView(Node* itemGO)
    : m_itemGO(itemGO), m_fade(Util::AddMissingComponent<AlphaGroup>(itemGO)) {
    m_itemGO->SetName("Mask");
}

void MaskItemView::SetData(Node* window) {
    m_state = UIMaskState::Use;
    m_itemGO->SetLayer(window->Layer());
    m_itemGO->SetParent(window->Parent(), Keep::Local);
    // A sibling index counts among the children of one parent, so the mask must have joined the
    // window's parent first.
    m_itemGO->SetSiblingIndex(window->SiblingIndex());
    m_itemGO->SetActive(true);
}

void MaskItemView::ClearData() {
    m_state = UIMaskState::None;
    m_itemGO->SetActive(false);
}

void MaskItemView::SetAlpha(float alpha) {
    m_fade->SetAlpha(alpha);
}

}  // namespace ham
