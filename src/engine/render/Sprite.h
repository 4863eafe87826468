#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace ham {

/// A distance from each side of a rectangle.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Margins&) const = default;
};

/// An SVG drawing. The root element gives its size and, in `data-slice="left top right bottom"`,
/// the border that does not stretch. A soft drawing says in `data-detail` how many pixels across
/// are enough for it, however large it is shown.
class Sprite {
public:
    /// None when the root element gives no usable size.
    static std::optional<Sprite> FromSvg(std::string name, std::string svg);

    const std::string& Name() const { return m_name; }
    const std::string& Svg() const { return m_svg; }
    /// The same for the same drawing, from run to run.
    std::uint64_t Id() const { return m_id; }
    Vec2 Size() const { return m_size; }
    const Margins& Border() const { return m_border; }
    /// In pixels along the longer side.
    std::optional<float> Detail() const { return m_detail; }
    bool IsSliced() const { return m_border != Margins{}; }

private:
    std::string m_name;
    std::string m_svg;
    std::uint64_t m_id = 0;
    Vec2 m_size{0};
    Margins m_border;
    std::optional<float> m_detail;
};

}  // namespace ham
