#pragma once

#include <string>

// What the order panel and the order window show alike.
namespace ham {

class Image;
class Label;
class OrderInfo;

/// Minutes within the hour, and seconds.
std::string OrderTimeText(int seconds);

/// The goods delivered, on a bar and on its label.
void ShowOrderProgress(const OrderInfo& order, Image* fill, Label* label);

}  // namespace ham
