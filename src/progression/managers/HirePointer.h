#pragma once

#include "framework/ui/View.h"

namespace ham {

/// The finger that leads the player to their first hire.
class HirePointer : public View {
public:
    explicit HirePointer(Node* node) : View(node), m_home(node->Parent()) {}

    /// It shows only during that step of the tutorial, and only with a target.
    void PointAt(Node* target);
    bool IsShown() const { return GetNode()->IsActive(); }

private:
    Node* m_home;
};

}  // namespace ham
