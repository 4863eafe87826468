/*
 * Counts with a tween that stores each number it shows, so a new target starts from the one on
 * screen.
 */
#include "framework/ui/AnimText.h"

#include "framework/core/ToolMgr.h"

namespace ham {
namespace {

constexpr int kSkipNumLimit = 3;

}  // namespace

HAM_COMPONENT(AnimText);

void AnimText::SetTarget(int value) {
    m_counting.Kill();
    // From 10, a target of 13 is shown at once and 14 is counted to; int64_t keeps the difference
    // from overflowing.
    const bool isNear = std::abs(int64_t{value} - m_curValue) <= kSkipNumLimit;
    if (std::exchange(m_skipAnim, false) || isNear) return Show(value);

    const auto count = [this, from = m_curValue, value](float t) {
        Show(ToolMgr::Lerp(from, value, t));
    };
    m_counting = Tween::Run(GetNode()->Life(), m_animTime, count).Linear();
}

void AnimText::Show(int value) {
    m_curValue = value;
    SetText(m_headStr + ToText(value));
}

}  // namespace ham
