#pragma once

#include "monetisation/shop/GroupItemView.h"

namespace ham {

struct IAPData;

/// A pack of diamonds in the shop.
class IAPView : public GroupItemView {
public:
    explicit IAPView(Node* node) : GroupItemView(node) {}

    void SetIAPData(const IAPData* product);

private:
    void Refresh() override;
    void OnClick() override;
    /// When the player has closed the news of a purchase that succeeded.
    virtual void OnBought();

    const IAPData* m_iapData = nullptr;
};

/// A pack of ad tickets.
class AdTicketView : public IAPView {
public:
    using IAPView::IAPView;

private:
    void OnBought() override;
};

}  // namespace ham
