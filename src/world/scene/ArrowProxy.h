#pragma once

namespace ham {

class Animator;
class Node;
class Shapes;

/// The arrow over a building, which lights up and bobs while an upgrade there is affordable.
class ArrowProxy {
public:
    explicit ArrowProxy(Node* itemGO);

    Node* Trans() const { return m_trans; }
    void ShowArrow(bool show);
    bool IsLit() const;

private:
    Node* m_trans;
    Shapes* m_mrArrow;
    Animator* m_animArrow;
};

}  // namespace ham
