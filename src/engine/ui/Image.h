#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace ham {

/// A tinted sprite, or a plain rectangle when the template names none.
class Image : public Graphic {
public:
    const Sprite* GetSprite() const { return m_look.sprite; }
    /// Null leaves the image empty.
    void SetSprite(const Sprite* sprite);
    /// Gives the node's Rect the sprite's own size.
    void SetNativeSize();

    bool IsGrey() const { return m_look.grey; }
    void SetGrey(bool grey) { m_look.grey = grey; }

    /// The colour of what lies behind the image: its shadow, or a button's lip.
    std::optional<Color> ShadowColor() const { return m_look.shadow; }
    void SetShadowColor(Color color) { m_look.shadow = color; }

    float FillAmount() const { return m_look.fillAmount; }
    /// Kept within 0 to 1.
    void SetFillAmount(float amount);
    Tween FillTo(float amount, float seconds);

private:
    void Read(const Value& settings) override;
    void CopyState(const Component& original) override;
    void Paint(UiPainter& painter, const Box& box) override;
    bool Catches(Vec2 point, const Box& box) const override;

    ImageLook m_look;
    bool m_empty = false;
    bool m_blocks = true;
};

}  // namespace ham
