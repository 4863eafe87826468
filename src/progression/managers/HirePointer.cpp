/*
 * Hangs the pointer under its target while the hire step lasts, and otherwise returns it to its
 * first parent, hidden, so it leaves the old target.
 */
#include "progression/managers/HirePointer.h"

#include "progression/managers/ManagerCardMgr.h"

namespace ham {

void HirePointer::PointAt(Node* target) {
    const bool show =
        target && ManagerCardMgr::Instance().TutorialType() == MgrTutorialType::HireMgr;
    Node* parent = show ? target : m_home;
    if (GetNode()->Parent() != parent) GetNode()->SetParent(parent, Keep::Local);
    GetNode()->SetLocalPosition(Vec3{0});
    Util::SetExtensionActive(GetNode(), show);
}

}  // namespace ham
