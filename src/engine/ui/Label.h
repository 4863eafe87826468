#pragma once

#include <string>
#include <string_view>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace ham {

/// Text in its node's rectangle, which shrinks to fit. It understands `<color>` and `<size>`.
class Label : public Graphic {
public:
    /// No label shrinks below this unless its template says so.
    static constexpr float kSmallestSize = 20;

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);
    float FontSize() const { return m_style.size; }
    void SetFontSize(float size);
    void SetOutlineColor(std::optional<Color> color) { m_look.outline = color; }

    /// The text as it is set in the rectangle. It is worked out only when somebody asks.
    const TextLayout& Layout();

protected:
    void Read(const Value& settings) override;
    void CopyState(const Component& original) override;
    void OnEnable() override { Invalidate(); }

private:
    void Paint(UiPainter& painter, const Box& box) override;
    void Arrange() override;
    void OnResized() override { Invalidate(); }
    const TextLayout& LayoutIn(Vec2 size);
    void Invalidate();

    std::string m_text;
    TextStyle m_style{.minSize = kSmallestSize};
    TextLook m_look;
    /// Whether the rectangle takes the text's width or, when it wraps, its height.
    bool m_fitsRect = false;
    /// The template's width, which a fitted line never exceeds.
    std::optional<float> m_widest;

    TextLayout m_layout;
    /// The size of the box that the layout holds for; none when it is out of date.
    std::optional<Vec2> m_layoutSize;
};

}  // namespace ham
