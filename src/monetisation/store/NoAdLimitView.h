#pragma once

#include "framework/ui/View.h"

namespace ham {

struct IAPData;

/// One offer of some days without ads.
class NoAdLimitView : public View {
public:
    explicit NoAdLimitView(Node* node);

    void SetData(const IAPData& product);
    void ClearData();

private:
    void OnBuyClick();

    const IAPData* m_iapData = nullptr;
};

}  // namespace ham
