/*
 * Fills one offer of ad-free days and starts its purchase. SetData ties the entry to a product and
 * shows it; ClearData unties and hides it, after which a click does nothing.
 */
#include "monetisation/store/NoAdLimitView.h"

#include "engine/ui/Label.h"
#include "monetisation/store/IAPData.h"
#include "monetisation/store/IAPWaitWindow.h"

namespace ham {

NoAdLimitView::NoAdLimitView(Node* node) : View(node) {
    OnClick("Btn", &NoAdLimitView::OnBuyClick);
}

void NoAdLimitView::SetData(const IAPData& product) {
    // Only the address is kept, so the product must outlive its use here, as the rows of the
    // static catalogue do.
    m_iapData = &product;
    const int days = std::max(product.NoAdsDays(), 1);
    Util::SetTextFormat(Bind<Label>("Time/Text"), "{0} Days", days);
    Util::SetTextFormat(Bind<Label>("Text_tip"), "Remove ads within {0} days", days);
    Bind<Label>("Btn/Text")->SetText(product.desc);
    GetNode()->SetActive(true);
}

void NoAdLimitView::ClearData() {
    m_iapData = nullptr;
    GetNode()->SetActive(false);
}

void NoAdLimitView::OnBuyClick() {
    if (m_iapData) IAPWaitWindow::Buy(*m_iapData);
}

}  // namespace ham
