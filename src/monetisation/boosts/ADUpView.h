#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/View.h"

namespace ham {

class ADUpInfo;

/// The button of one speed-up offer, and the badge that takes its place while the speed-up runs.
class ADUpView : public View {
public:
    ADUpView(Node* button, Node* badge, ADUpInfo& info);

    /// Whether the main screen is the only open window.
    static bool IsUncovered();

    void SetData(ADUpInfo& info);
    void Refresh();
    void RefreshTime();
    void RefreshEffect() { m_star->SetActive(IsUncovered()); }
    void ChangeIcon();
    void Update();

private:
    void OnClick();

    ADUpInfo* m_info = nullptr;
    Image* m_imgBG = Bind<Image>("bg");
    Image* m_imgIcon = Bind<Image>("Icon");
    Image* m_imgFill = Bind<Image>("Slider/imgFill");
    Label* m_txtMul = Bind<Label>("txtMul");
    Node* m_star = Bind("Star");
    Node* m_badge;
    Image* m_imgTimeIcon;
    Label* m_txtTime;
    /// What the labels say.
    float m_curMul = 0;
    int m_secondsLeft = -1;
};

}  // namespace ham
