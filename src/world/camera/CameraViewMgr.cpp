/*
 * Steers the camera through a wanted position, m_targetPos, which the camera then catches up with.
 * Each frame a drag may shift that position, Follow() springs towards it, and a pinch may change
 * the field of view. Sending the camera to a place runs a tween instead, and dragging and
 * following pause meanwhile. A followed node overwrites m_targetPos whenever Follow() runs. Init()
 * comes first, as it finds the camera and measures m_cameraDir.
 */
#include "world/camera/CameraViewMgr.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiEvents.h"
#include "framework/core/Send.h"
#include "framework/core/ToolMgr.h"
#include "framework/ui/WindowMgr.h"
#include "progression/tutorial/TutorialMgr.h"

namespace ham {
namespace {

/// How far a drag across the whole screen goes at the widest view.
constexpr float MOVE_MUL = 30;
// These bound the camera's own position during a drag, not the point it looks at. UP is the lower
// bound of z and DOWN the upper one.
constexpr float LIMIT_POS_LEFT = -16;
constexpr float LIMIT_POS_RIGHT = 55;
constexpr float LIMIT_POS_UP = -30;
constexpr float LIMIT_POS_DOWN = 50;

// Fields of view, in degrees.
constexpr float CAMERA_MIN_ORTHSIZE = 24;
constexpr float CAMERA_MID_ORTHSIZE = 32;
constexpr float CAMERA_MAX_ORTHSIZE = 42;
constexpr float CAMERA_ORTHSIZE_SPEED = 10;
constexpr float CAMERA_CHANGE_TIME = 0.25f;

/// Undoes the camera's yaw, so that the ground moves with the finger.
constexpr float kPanAngle = 53.345f;
// In pixels. A press that moves less than this leaves the target alone.
constexpr float kShortestDrag = 0.1f;
constexpr float kSmoothTime = 0.2f;
/// Nearer than this, the glide is over.
constexpr float kRestDistance = 1e-3f;
/// Nearer the middle than this share of the screen's height, what the camera was sent to counts as
/// there. The camera lags a little behind a moving object.
constexpr float kOnTargetShare = 0.1f;

constexpr Vec3 kBuildOffset{9, 10, -13};
constexpr float kLongMoveTime = 1;
constexpr float kShortMoveTime = 0.1f;
constexpr float kShortMoveDistance = 1;

/// One step of a critically damped spring, exact at any frame rate.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float seconds) {
    // 10 per second. From rest, a gap of 1 shrinks to about 0.74 after 0.1 seconds and 0.41 after
    // 0.2.
    constexpr float kStiffness = 2 / kSmoothTime;
    const float decay = std::exp(-kStiffness * seconds);
    const Vec3 gap = from - to;
    const Vec3 drift = (velocity + kStiffness * gap) * seconds;
    velocity = (velocity - kStiffness * drift) * decay;
    return to + (gap + drift) * decay;
}

/// The main screen counts as one window.
bool IsWindowInTheWay() {
    return WindowMgr::OpenList().size() > 1;
}

bool TutorialAllowsZoom() {
    const TutorialMgr& tutorial = TutorialMgr::Instance();
    return !tutorial.InBaseTutorial() || tutorial.baseTutorialState() == BaseTutorialState::Product;
}

bool TutorialAllowsBuildings() {
    const TutorialMgr& tutorial = TutorialMgr::Instance();
    return !tutorial.InBaseTutorial() || tutorial.CantMove(false) ||
           tutorial.baseTutorialState() == BaseTutorialState::Forklift;
}

}  // namespace

void CameraViewMgr::Init() {
    m_camera = Camera::Main();
    m_trans = m_camera->GetNode();
    m_defaultPos = m_targetPos = m_trans->Position();
    const Vec3 forward = m_trans->Forward();
    // Stretches the view direction to the ground at height 0. With the camera 20 up and forward.y
    // at -0.5 the factor is -40, so the vector points back up to the camera and its y is 20. The
    // camera has to look downwards for this to hold.
    m_cameraDir = forward * (m_defaultPos.y / forward.y);

    Send::RegisterMsg(SendType::WorldChange, this, &CameraViewMgr::OnWorldChange);
    Send::RegisterMsg(SendType::TryCameraLook, this, &CameraViewMgr::OnTryCameraLook);
    Send::RegisterMsg(SendType::TryCameraLookPos, this, &CameraViewMgr::OnTryCameraLookPos);
}

void CameraViewMgr::Update() {
    // Comes before Follow(), so that the camera reacts to the finger in the same frame.
    UpdateDrag();
    if (!m_tweener.IsPlaying()) Follow();
    if (TutorialAllowsZoom()) ScaleViewMobile();
}

void CameraViewMgr::UpdateDrag() {
    const Input& input = Input::Instance();
    if (!input.PointerHeld() || IsWindowInTheWay()) {
        // Only a new press sets this again, so a finger that was down while a window was open does
        // not start a drag when the window closes.
        m_inHoldDown = false;
    } else if (input.PointerPressed()) {
        m_inHoldDown = true;
        m_downPoint = input.PointerPosition();
        m_lastPos = m_targetPos;
    } else if (m_inHoldDown && input.Touches().size() <= 1 && !m_tweener.IsPlaying()) {
        OnCtrlDrag(input.PointerPosition());
    }
}

void CameraViewMgr::OnCtrlDrag(Vec2 pos) {
    if (glm::distance(pos, m_downPoint) < kShortestDrag) return;
    // Measured from the start of the press rather than the last frame, so clamping at a limit adds
    // up no error.
    m_targetPos = m_lastPos + PanFor(pos - m_downPoint);
    m_targetPos.x = std::clamp(m_targetPos.x, LIMIT_POS_LEFT, LIMIT_POS_RIGHT);
    m_targetPos.z = std::clamp(m_targetPos.z, LIMIT_POS_UP, LIMIT_POS_DOWN);
}

Vec3 CameraViewMgr::PanFor(Vec2 travel) const {
    // The pan shrinks with the view: 30 units for a full screen at 42 degrees, about 17 at 24.
    const float reach = m_camera->FieldOfView() / CAMERA_MAX_ORTHSIZE * MOVE_MUL;
    // Negative, because the camera moves against the finger for the ground to move with it.
    const Vec2 pan = -travel / Screen::Instance().size * reach;
    return ToolMgr::GetRotPos({pan.x, 0, pan.y}, Vec3{0}, kPanAngle, true);
}

void CameraViewMgr::Follow() {
    if (m_targetTr) m_targetPos = m_targetTr->Position() + m_cameraDir;
    const Vec3 position = m_trans->Position();
    if (position == m_targetPos) return;

    const Vec3 next = SmoothDamp(position, m_targetPos, m_velocity, Time::Delta());
    const bool arrived = glm::distance(next, m_targetPos) < kRestDistance;
    if (arrived) m_velocity = Vec3{0};
    // Snaps to the exact target at the end. The spring alone only ever comes closer, and the
    // equality test above could not end the glide.
    m_trans->SetPosition(arrived ? m_targetPos : next);
}

// A pinch is measured from where it began, so one that is held goes on zooming.
void CameraViewMgr::ScaleViewMobile() {
    const std::span<const Touch> touches = Input::Instance().Touches();
    if (touches.size() < 2) return;

    const float spread = glm::distance(touches[0].position, touches[1].position);
    const auto held = [](const Touch& touch) { return touch.phase == TouchPhase::Held; };
    // While either finger is in another phase, the starting spread is taken anew.
    if (!std::ranges::all_of(touches, held)) {
        m_pinchSpread = spread;
        return;
    }
    // Fingers closer together than at the start widen the view: 300 pixels shrinking to 200 adds
    // 10 degrees.
    ChangeOrthSize(spread < m_pinchSpread);
}

void CameraViewMgr::ChangeOrthSize(bool add) {
    const float step = add ? CAMERA_ORTHSIZE_SPEED : -CAMERA_ORTHSIZE_SPEED;
    ZoomTo(m_camera->FieldOfView() + step);
}

void CameraViewMgr::ZoomTo(float fieldOfView) {
    // Two running tweens would both write the field of view, so the newer one replaces the older.
    m_animTW.Kill();
    m_animTW = Tween::To(
        m_trans->Life(), std::clamp(fieldOfView, CAMERA_MIN_ORTHSIZE, CAMERA_MAX_ORTHSIZE),
        CAMERA_CHANGE_TIME, [this] { return m_camera->FieldOfView(); },
        [this](float degrees) { m_camera->SetFieldOfView(degrees); });
}

void CameraViewMgr::SetCameraLookPos(Vec3 pos) {
    // Also the place where the tween ends, so Follow() finds nothing left to do afterwards unless
    // a node is being followed.
    m_targetPos = pos + m_cameraDir;
    m_velocity = Vec3{0};
    const bool far = glm::distance(m_trans->Position(), m_targetPos) > kShortMoveDistance;
    m_tweener.Kill();
    m_tweener = Tween::Move(m_trans, m_targetPos, far ? kLongMoveTime : kShortMoveTime);
}

bool CameraViewMgr::IsCanLookToBuild(bool ignoreUI) {
    if (IsWindowInTheWay() || !TutorialAllowsBuildings()) return false;
    if (!ignoreUI && UiEvents::IsPointerOverUi()) return false;
    // Released only once all checks have passed, so a refused tap leaves the camera following.
    m_targetTr = nullptr;
    return true;
}

void CameraViewMgr::LookToBuild(Vec3 pos) {
    SetCameraLookPos(pos + kBuildOffset);
    ZoomTo(CAMERA_MAX_ORTHSIZE);
}

void CameraViewMgr::OnUpgradeWindowClose() {
    ZoomTo(CAMERA_MID_ORTHSIZE);
}

Vec3 CameraViewMgr::GetCamRot() const {
    return m_trans->Euler();
}

bool CameraViewMgr::IsOnTarget() const {
    if (m_tweener.IsPlaying()) return false;
    const Vec3 wanted = m_targetTr ? m_targetTr->Position() + m_cameraDir : m_targetPos;
    // The height of the view at the ground point in the middle. At a distance of 40 and 42 degrees
    // it is about 31, which allows an error of about 3.
    const float seen =
        2 * glm::length(m_cameraDir) * std::tan(glm::radians(m_camera->FieldOfView()) / 2);
    return glm::distance(m_trans->Position(), wanted) < kOnTargetShare * seen;
}

void CameraViewMgr::SetTargetTr(Node* target) {
    m_targetTr = target;
}

void CameraViewMgr::OnWorldChange() {
    m_tweener.Kill();
    m_targetTr = nullptr;
    m_inHoldDown = false;
    // Follow() returns early when the camera is at its target, so leftover speed would survive
    // until the next glide and push it off course.
    m_velocity = Vec3{0};
    m_targetPos = m_defaultPos;
    m_trans->SetPosition(m_defaultPos);
}

void CameraViewMgr::OnTryCameraLook(const Payload& msg) {
    // An empty target arrives as nullptr_t and not as Node*, so the type is tested first. The
    // camera then rests where it last followed to.
    m_targetTr = msg.Holds<std::nullptr_t>(0) ? nullptr : msg.Get<Node*>(0);
    ZoomTo(msg.Get<float>(1));
}

void CameraViewMgr::OnTryCameraLookPos(const Payload& msg) {
    SetCameraLookPos(msg.Get<Vec3>(0));
}

}  // namespace ham
