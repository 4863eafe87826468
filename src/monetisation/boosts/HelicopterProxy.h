#pragma once

#include "engine/motion/Animator.h"
#include "engine/motion/Routine.h"
#include "framework/ui/View.h"

namespace ham {

class BoxCollider;

/// Flies the aircraft that brings the fly reward to the office's pad, and away again. It can be
/// tapped only while it is parked.
class HelicopterProxy : public View {
public:
    explicit HelicopterProxy(Node* itemGO);

    /// Parks it at once if a visit is under way.
    void SetData();
    void ClearData();

    void Show();
    void Hide();

private:
    Routine Arrive();
    Routine Depart();
    void SetParked(bool parked);
    void OnClick();

    Node* m_model = Bind("Helicopter");
    Animator* m_anim = Bind<Animator>("Helicopter/Helicopter");
    Node* m_psIdle = Bind("Effect_Idle");
    BoxCollider* m_collider;
    /// Where it comes from and goes to, seen from the pad.
    Vec3 m_spawnPos = Bind("SpawnPosTr")->LocalPosition();
};

}  // namespace ham
