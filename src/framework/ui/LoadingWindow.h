#pragma once

#include "framework/ui/BaseWindow.h"

namespace ham {

/// The title card, shown at start-up and between worlds.
class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
public:
    /// Makes its next second on screen end in the main state. Start-up needs no such countdown.
    void SetData() { m_timeLeft = kLimitTime; }

private:
    static constexpr float kLimitTime = 1;

    void OnUpdate() override;

    std::optional<float> m_timeLeft;
};

}  // namespace ham
