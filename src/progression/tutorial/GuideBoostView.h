#pragma once

#include "framework/ui/View.h"

namespace ham {

/// The guide's button that speeds the first truck up for as long as it is held, and its bar.
class GuideBoostView : public View {
public:
    /// `node` is the guide window's "Root".
    GuideBoostView(Node* node, Binder* holder);

    void InitMsg();
    void Update();

    /// Shows or hides the button. It appears with a finger on it.
    void SetOffered(bool offered);
    /// Lets go, empties the bar and hides both.
    void Reset();

private:
    void OnDown();
    void OnUp();

    Node* m_btnAddSpeed = Bind("Btn_AddSpeed");
    Node* m_speedFinger = Bind("Btn_AddSpeed/Click");
    Node* m_addSpeedFillBg = Bind("SpeedSlider");
    Image* m_imgAddSpeedFill;
    bool m_speedUp = false;
    float m_curAccTime = 0;
};

}  // namespace ham
