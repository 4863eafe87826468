#pragma once

#include "framework/ui/View.h"

namespace ham {

class WorldInfo;

/// One world's row in the world window.
class WorldItemView : public View {
public:
    explicit WorldItemView(Node* itemGO);

    void SetData(WorldInfo* info);
    void RefreshBtn();

private:
    void OnGoClick();
    void OnUnlockClick();

    WorldInfo* m_info = nullptr;
};

}  // namespace ham
