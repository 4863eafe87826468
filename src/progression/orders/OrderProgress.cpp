/*
 * Formats an order's time and progress for the displays that share them.
 */
#include "progression/orders/OrderProgress.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/orders/OrderInfo.h"

namespace ham {

std::string OrderTimeText(int seconds) {
    return SpanText(seconds, "mm:ss");
}

void ShowOrderProgress(const OrderInfo& order, Image* fill, Label* label) {
    // The divisor is at least 1, so a target of 0 cannot divide by zero. Goods past the target
    // give more than 1: 18 of 15 is 1.2.
    fill->SetFillAmount(static_cast<float>(order.CurBrick()) /
                        static_cast<float>(std::max(order.Target(), 1)));
    label->SetText(fmt::format("{} / {}", order.CurBrick(), order.Target()));
}

}  // namespace ham
