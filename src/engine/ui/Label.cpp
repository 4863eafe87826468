/*
 * Lays text out on demand and keeps the result for one box size. Changes to text, font size or
 * rectangle drop that result and, for a label that fits its rectangle, request a layout. Arrange
 * then sizes the Rect from the text, and Paint reuses the layout if the box still matches.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Resources.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSettings.h"

namespace ham {
namespace {

// Leaves wrapped text room to take the height it needs.
constexpr float kUnboundedHeight = 100000;

}  // namespace

HAM_COMPONENT(Label);

void Label::Read(const Value& settings) {
    settings.Read("text", m_text);
    settings.Read("size", m_style.size);
    settings.Read("minSize", m_style.minSize);
    settings.Read("wrap", m_style.wrap);
    settings.Read("lineSpacing", m_style.lineSpacing);
    settings.Read("fit", m_fitsRect);
    m_style.align = ReadAlignment(settings["align"], m_style.align);

    // White text gets an outline unasked, as it would be lost on most backgrounds.
    SetColor(settings.Get("color", kWhite));
    const auto outline =
        GetColor() == kWhite ? Resources::Instance().FindColor("ink") : std::nullopt;
    m_look.outline = ReadOptionalColor(settings["outline"], outline);
    settings.Read("outlineWidth", m_look.outlineWidth);
    settings.Read("drop", m_look.shadowDrop);
}

void Label::CopyState(const Component& original) {
    const auto& other = static_cast<const Label&>(original);
    SetColor(other.GetColor());
    m_text = other.m_text;
    m_style = other.m_style;
    m_look = other.m_look;
    // Without this, a copy of an already narrowed label would take the narrowed width as its
    // limit.
    m_widest = other.m_widest;
}

void Label::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    Invalidate();
}

void Label::SetFontSize(float size) {
    m_style.size = size;
    Invalidate();
}

void Label::Invalidate() {
    m_layoutSize.reset();
    if (m_fitsRect) RequestLayout();
}

const TextLayout& Label::Layout() {
    return LayoutIn(Rect::BoxOf(GetNode()).Size());
}

const TextLayout& Label::LayoutIn(Vec2 size) {
    // An unset size differs from every size, so a reset always leads to a new layout.
    if (m_layoutSize != size) m_layout = TextLayout::Of(m_text, m_style, size);
    m_layoutSize = size;
    return m_layout;
}

void Label::Arrange() {
    Rect* rect = GetNode()->Get<Rect>();
    if (!rect) return;
    if (m_style.wrap) return rect->SetHeight(LayoutIn({rect->Width(), kUnboundedHeight}).extent.y);

    // Taken once, before the first narrowing. With 300 here, a text 180 wide narrows the Rect to
    // 180, and a longer one can still widen it to 300.
    if (!m_widest) m_widest = rect->Width();
    rect->SetWidth(std::min(LayoutIn({*m_widest, rect->Height()}).extent.x, *m_widest));
}

void Label::Paint(UiPainter& painter, const Box& box) {
    painter.PaintText(box.min, LayoutIn(box.Size()), m_look, GetColor());
}

}  // namespace ham
