#pragma once

#include "progression/missions/TopMissionView.h"

namespace ham {

/// The top bar's corner for missions: the first that is not yet claimed, and how far the set has
/// come. A finger leads a new player to an upgrade that the mission asks for.
class TopMissionPanel : public View {
public:
    /// `outline` is the top bar's highlight, shown while that upgrade can be bought.
    TopMissionPanel(Node* node, Binder* holder, Node* outline);

    void OnOpen();

    /// Takes away the finger that the opening put there.
    void HideMissionGoTip();

private:
    void RefreshList(bool init);
    void RefreshTotal(int claimed, int count);
    void StartGuide();
    void RefreshFinger();
    void OnMissionChange();
    void OnMissionComplete();

    TopMissionView m_view;
    Node* m_outline;
    Node* m_finger = Bind("bg/Click");
    Label* m_txtTotal;
    Label* m_txtCount;
    Image* m_totalFill;
    bool m_showMissionGoTip = false;
};

}  // namespace ham
