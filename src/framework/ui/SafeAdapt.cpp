/*
 * Shifts an element once, at creation, by the `AdaptMoveY` setting. This happens only when the
 * system's API level can be read and is at most 27, the node has a Rect, and the screen is narrow
 * enough to count as PhoneX.
 */
#include "framework/ui/SafeAdapt.h"

#include "engine/core/Screen.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "engine/ui/Rect.h"

namespace ham {
namespace {

constexpr int kLastUnawareApiLevel = 27;
// Width over height.
constexpr float kWidestNotchedScreen = 0.5f;
constexpr float kWidestPhone = 0.7f;

SafeAdapt::Device DeviceOf(Vec2 screen) {
    using enum SafeAdapt::Device;
    // 1080 by 2340 gives 0.46, a PhoneX; 1080 by 1920 gives 0.56, a Phone. Exactly 0.5 is still
    // PhoneX.
    const float ratio = screen.x / screen.y;
    return ratio > kWidestPhone ? Ipad : ratio > kWidestNotchedScreen ? Phone : PhoneX;
}

std::optional<int> ApiLevel() {
    const std::string system = Services::Current().device->OperatingSystem();
    const size_t dash = system.find('-');
    if (dash == std::string::npos) return std::nullopt;
    return ParseNumber<int>(system.substr(dash + 1, 3));
}

}  // namespace

HAM_COMPONENT(SafeAdapt);

void SafeAdapt::OnCreate() {
    const std::optional<int> level = ApiLevel();
    if (!level || *level > kLastUnawareApiLevel) return;

    Rect* rect = GetNode()->Get<Rect>();
    if (!rect) return Log::Error("RectTransfrom is null!");
    if (DeviceOf(Screen::Instance().size) != Device::PhoneX) return;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2{0, m_adaptMoveY});
}

}  // namespace ham
