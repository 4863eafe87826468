/*
 * Shows and hides the hint, and passes the player's closing of it on to the window.
 */
#include "progression/tutorial/GuideHintView.h"

#include "engine/ui/Label.h"
#include "framework/data/ProgressionRecords.h"
#include "progression/tutorial/GuideWindow.h"

namespace ham {

void GuideHintView::Show(const RefGuideDes* hint) {
    Hide(false);
    if (hint) {
        Util::SetText(Bind<Label>("Hint/Hint_bg/txtDes"), hint->Desc);
        Bind("Hint/Managers")->SetLocalScale(Vec3(hint->Dir, 1, 1));
    }
    GetNode()->SetActive(true);
}

void GuideHintView::Hide(bool click) {
    // Goes before CloseHint, which may show the next hint at once; hiding afterwards would take
    // that one away.
    GetNode()->SetActive(false);
    if (click) m_window.CloseHint();
}

}  // namespace ham
