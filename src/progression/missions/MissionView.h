#pragma once

#include "framework/ui/View.h"

namespace ham {

class MissionInfo;

/// A row of the mission window. Its one button goes to the mission's target, or claims it.
class MissionView : public View {
public:
    explicit MissionView(Node* node);

    void SetData(MissionInfo& mission);
    void ClearData();

private:
    void Refresh();
    void OnButtonClick();

    MissionInfo* m_missionInfo = nullptr;
};

}  // namespace ham
