/*
 * Deals the catalogue's offers of ad-free days out to the entries of the template. InitCtrl has to
 * build the views before OnPreOpen fills them.
 */
#include "monetisation/store/NoAdWindow.h"

#include "monetisation/store/MyIAPManager.h"

namespace ham {

HAM_COMPONENT(NoAdWindow);

void NoAdWindow::InitCtrl() {
    for (Node* entry : Bind("Root/Box/box")->Children()) m_viewList.emplace_back(entry);
}

void NoAdWindow::OnPreOpen() {
    auto view = m_viewList.begin();
    // With three entries and two such products, the third entry is cleared; products beyond the
    // last entry are left out.
    for (const IAPData& product : MyIAPManager::Instance().GetIAPList()) {
        if (product.NoAdsDays() > 0 && view != m_viewList.end()) (view++)->SetData(product);
    }
    for (; view != m_viewList.end(); ++view) view->ClearData();
}

void NoAdWindow::InitMsg() {
    OnClick("Root/Box/Btn_closed", &NoAdWindow::OnCloseClick);
    Listen(SendType::RemoveAd, &NoAdWindow::OnCloseClick);
}

}  // namespace ham
