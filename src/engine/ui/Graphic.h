#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/UiElement.h"

namespace ham {

/// An element that is drawn in a colour.
class Graphic : public UiElement {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    Tween TintTo(Color color, float seconds);
    Tween FadeTo(float alpha, float seconds);

private:
    Color m_color;
};

}  // namespace ham
