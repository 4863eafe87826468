#pragma once

#include "framework/ui/View.h"
#include "monetisation/store/IAPData.h"

namespace ham {

/// An offer of the shop that is bought once: the offline manager or the marketing expert.
class IAPItemView : public View {
public:
    IAPItemView(IAPRewardType rewardType, Node* node);

    void RefreshData();

private:
    bool IsOwned() const;
    void OnBuyClick();

    const IAPData& m_iapData;
};

}  // namespace ham
