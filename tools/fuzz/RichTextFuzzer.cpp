/*
 * Formats the input as a label's text, then lays it out and paints it in two styles, the default
 * one and one that wraps and has a minimum size. Only the extent is checked.
 */
#include <array>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiPainter.h"
#include "fuzz/Fuzzing.h"
#include "support/GameDriver.h"

namespace ham {

/// The input goes the way of a label's text: formatted, laid out and painted.
void Fuzz(std::string_view input) {
    const App app{QuietConfig("")};
    // Besides a plain negative number, these bring in one too large for a float and one that is
    // itself markup.
    const std::array<std::string, 3> arguments{"-12.345", "1e300", "<size=9>"};
    const std::string text = FormatText(input, arguments);

    const Vec2 box{300, 120};
    for (const TextStyle& style : {TextStyle{}, TextStyle{.wrap = true, .minSize = 24}}) {
        const TextLayout layout = TextLayout::Of(text, style, box);
        // One test serves both sides, as a sum with an infinity or a NaN in it is never finite.
        if (!std::isfinite(layout.extent.x + layout.extent.y)) ReportFailure("No finite extent");

        UiDrawList list;
        const UiPlacement placement{.toClip = glm::scale(Mat4(1), Vec3(0.004f))};
        UiPainter(list, placement, {540, 960}).PaintText(box * -0.5f, layout, {}, Color{});
    }
}

}  // namespace ham
