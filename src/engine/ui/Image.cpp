/*
 * Gathers what the template and the setters choose into one look, which Paint hands to the painter
 * together with the colour. Being empty is kept apart from having no sprite, since a template
 * without one still paints a plain rectangle.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Rect.h"
#include "engine/ui/UiSettings.h"

namespace ham {

HAM_COMPONENT(Image);

void Image::Read(const Value& settings) {
    m_look.sprite = ReadSprite(settings["sprite"]);
    m_look.base = ReadSprite(settings["base"]);
    m_look.shadow = ReadOptionalColor(settings["shadow"], std::nullopt);
    SetColor(settings.Get("color", kWhite));
    // Must follow SetColor, as the colour's own alpha is the fallback here.
    SetAlpha(settings.Get("alpha", Alpha()));
    SetFillAmount(settings.Get("amount", 1.0f));
    settings.Read("fill", m_look.fill);
    settings.Read("grey", m_look.grey);
    settings.Read("keepAspect", m_look.keepAspect);
    settings.Read("corners", m_look.cornerScale);
    settings.Read("shadowOffset", m_look.shadowOffset);
    settings.Read("blocks", m_blocks);
}

void Image::CopyState(const Component& original) {
    const auto& other = static_cast<const Image&>(original);
    SetColor(other.GetColor());
    m_look = other.m_look;
    m_empty = other.m_empty;
}

void Image::SetSprite(const Sprite* sprite) {
    m_look.sprite = sprite;
    // Only a null set from code stops the painting; a real sprite brings it back.
    m_empty = !sprite;
}

void Image::SetNativeSize() {
    Rect* rect = GetNode()->Get<Rect>();
    // Without a Rect or a sprite the size stays as it was.
    if (rect && m_look.sprite) rect->SetSize(m_look.sprite->Size());
}

void Image::SetFillAmount(float amount) {
    m_look.fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;  // NaN too is empty
}

Tween Image::FillTo(float amount, float seconds) {
    return Tween::To(
        GetNode()->Life(), amount, seconds, [this] { return FillAmount(); },
        [this](float value) { SetFillAmount(value); });
}

void Image::Paint(UiPainter& painter, const Box& box) {
    if (!m_empty) painter.PaintImage(box, m_look, GetColor());
}

bool Image::Catches(Vec2 point, const Box& box) const {
    // Does not look at m_empty, so an emptied image still catches the pointer while it blocks.
    return m_blocks && box.Contains(point);
}

}  // namespace ham
