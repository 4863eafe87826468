#pragma once

#include "framework/ui/View.h"

namespace ham {

struct RefGuideDes;

/// The foreman and his speech bubble.
class GuideHintView : public View {
public:
    explicit GuideHintView(Node* node) : View(node) {}

    /// Pops up afresh. Without a record, he says the same again.
    void Show(const RefGuideDes* hint);
    void Hide() { GetNode()->SetActive(false); }
};

}  // namespace ham
