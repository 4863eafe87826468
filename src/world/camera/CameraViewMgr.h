#pragma once

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/motion/Tween.h"

namespace ham {

class Camera;
class Payload;

/// Moves the one camera, whose angle never changes: the player pans and zooms it, and the game
/// sends it to a building or has it follow an object.
class CameraViewMgr : public Singleton<CameraViewMgr> {
public:
    void Init();
    void Update();

    /// Whether a tap on a building may open its window now. If so, the camera stops following.
    bool IsCanLookToBuild(bool ignoreUI);
    /// Draws back to the widest view, with `pos` above and to the right of the middle.
    void LookToBuild(Vec3 pos);
    void OnUpgradeWindowClose();

    Vec3 GetCamRot() const;

    /// Whether the camera has come to what it was sent to, so that this lies in the middle of the
    /// screen.
    bool IsOnTarget() const;

    /// The object that the camera keeps in the middle, or null.
    Node* TargetTr() const { return m_targetTr; }
    void SetTargetTr(Node* target);

    /// How far the camera moves for a finger that has travelled that many pixels.
    Vec3 PanFor(Vec2 travel) const;

private:
    void UpdateDrag();
    void OnCtrlDrag(Vec2 pos);
    void Follow();
    void ScaleViewMobile();
    /// One step wider, or narrower.
    void ChangeOrthSize(bool add);
    void ZoomTo(float fieldOfView);
    void SetCameraLookPos(Vec3 pos);

    void OnWorldChange();
    void OnTryCameraLook(const Payload& msg);
    void OnTryCameraLookPos(const Payload& msg);

    Camera* m_camera = nullptr;
    Node* m_trans = nullptr;
    Vec3 m_defaultPos{0};
    /// From the point on the ground in the middle of the screen to the camera.
    Vec3 m_cameraDir{0};

    Vec3 m_targetPos{0};
    Vec3 m_velocity{0};
    Handle<Node> m_targetTr;

    bool m_inHoldDown = false;
    Vec2 m_downPoint{0};
    /// Where the camera was heading when the press began.
    Vec3 m_lastPos{0};
    /// How far apart the two fingers were when the pinch began.
    float m_pinchSpread = 0;

    /// The move to a building. Dragging and following wait for it.
    Tween m_tweener;
    Tween m_animTW;
};

}  // namespace ham
