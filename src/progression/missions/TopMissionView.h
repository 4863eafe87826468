#pragma once

#include "framework/ui/View.h"

namespace ham {

class MissionInfo;
class TopMissionPanel;

/// The mission on the top bar, with its go and collect buttons.
class TopMissionView : public View {
public:
    TopMissionView(Node* node, TopMissionPanel& panel);

    /// With `init`, the texts are set anew even if the mission is the one already shown.
    void SetData(MissionInfo& mission, bool init);
    void ClearData();

    /// Null while it is hidden.
    const MissionInfo* Mission() const { return m_missionInfo; }

private:
    void ShowTerms();
    void Refresh();
    void OnCollectClick();
    void OnGoClick();

    TopMissionPanel& m_panel;
    MissionInfo* m_missionInfo = nullptr;
    int m_curDataID = 0;

    Node* m_progress = Bind("slider");
    Image* m_fill;
    Node* m_finished = Bind("Finished");
    Node* m_btnCollect = Bind("btn");
    Node* m_btnGo = Bind("btnGo");
};

}  // namespace ham
