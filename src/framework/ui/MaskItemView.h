#pragma once

namespace ham {

class AlphaGroup;
class Node;

enum class UIMaskState { None, Use };

/// The dimming behind a window.
class MaskItemView {
public:
    explicit MaskItemView(Node* itemGO);

    UIMaskState State() const { return m_state; }
    /// Goes directly behind `window`, in front of the rest of its layer.
    void SetData(Node* window);
    void ClearData();
    void SetAlpha(float alpha);

private:
    Node* m_itemGO;
    AlphaGroup* m_fade;
    UIMaskState m_state = UIMaskState::None;
};

}  // namespace ham
