#pragma once

#include <deque>
#include <vector>

#include "world/upgrade/IUpgradeBaseView.h"

namespace ham {

class Rect;

/// What every upgrade window shows: a sheet with a row for each item, and the tutorial's finger.
class UpgradeSheet : public View {
public:
    static constexpr auto kCloseButton = "Root/BG/Btn_closed";

    explicit UpgradeSheet(Node* window);

    /// Lists `items` from the top, with nothing bought yet.
    void Open(std::vector<BaseUpgradeData*> items);
    void RefreshList() { BindRows(false); }
    /// Goes no further than the list's end.
    void ScrollTo(float offset);

    /// Points the finger at the upgrade that the tutorial is handing out, if it is listed.
    void RefreshTutorial();

private:
    void BindRows(bool open);
    void SetListRectSize(int count);
    void Upgrade();
    void SetTutorialFinger(Node* target);

    Node* m_finger;
    Rect* m_rowTemplate;
    std::vector<BaseUpgradeData*> m_items;
    std::deque<IUpgradeBaseView> m_viewList;
};

}  // namespace ham
