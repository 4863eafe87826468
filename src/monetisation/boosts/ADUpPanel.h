#pragma once

#include <deque>

#include "engine/ui/Rect.h"
#include "monetisation/boosts/ADUpView.h"

namespace ham {

/// The column at the main screen's right edge: the speed-up offers, the aircraft's button and the
/// warning before an interstitial.
class ADUpPanel : public View {
public:
    ADUpPanel(Node* node, Binder* holder);

    void OnOpen();
    void Update();
    /// Lights the stars behind all the buttons, the aircraft's too, unless a window covers them.
    void RefreshViewEffect();

private:
    void ChangeIcons();
    void Slide(bool show, float seconds);
    void ShowInterTime(float fill);
    void RefreshTotalUpTime();

    /// In the order of ADUpType.
    std::deque<ADUpView> m_offerViews;
    Button* m_btnAircraft = Bind<Button>("Aircraft");
    Node* m_totalUpTr = Bind("Content/TotalUpTime");
    Label* m_txtTotalUpTime = Bind<Label>("Content/TotalUpTime/Time/Text");
    Rect* m_interAD = Bind<Rect>("InterAD");
    Image* m_imgInterADFill = Bind<Image>("InterAD/imgFill");
    bool m_isShow = true;
    Scope m_sliding;
};

}  // namespace ham
