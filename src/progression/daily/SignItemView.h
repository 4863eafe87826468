#pragma once

#include "framework/ui/View.h"

namespace ham {

struct SignInfo;

/// One day's card in the sign-in calendar.
class SignItemView : public View {
public:
    explicit SignItemView(Node* node) : View(node) {}

    /// Null hides the card.
    void SetData(const SignInfo* info);
    void PlayCollectEffect() const;

private:
    const SignInfo* m_signInfo = nullptr;
};

}  // namespace ham
