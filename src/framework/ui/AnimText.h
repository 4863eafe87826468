#pragma once

#include "engine/ui/Label.h"

namespace ham {

/// A label that counts from its old number to a new one.
class AnimText : public Label {
public:
    void SetHeadStr(std::string headStr) { m_headStr = std::move(headStr); }
    void SetAnimTime(float seconds) { m_animTime = seconds; }
    /// Jumps when the step is small, and to the first target of each showing.
    void SetTarget(int value);

private:
    void OnDisable() override { m_skipAnim = true; }
    void Show(int value);

    std::string m_headStr;
    float m_animTime = 0.5f;
    int m_curValue = 0;
    bool m_skipAnim = true;
    Tween m_counting;
};

}  // namespace ham
