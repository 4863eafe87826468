/*
 * Shows affordability through tint and motion, using the animator's enabled flag as the only
 * record of whether the arrow is lit.
 */
#include "world/scene/ArrowProxy.h"

#include "engine/motion/Animator.h"
#include "engine/render/Shapes.h"
#include "framework/core/ToolMgr.h"
#include "framework/core/Util.h"

namespace ham {
namespace {

constexpr std::string_view kLitColor = "#9E42D6";
constexpr std::string_view kDimColor = "#808080";

}  // namespace

ArrowProxy::ArrowProxy(Node* itemGO)
    : m_trans(itemGO),
      m_mrArrow(Util::GetChildControl<Shapes>(itemGO, "Arrow")),
      m_animArrow(Util::GetChildControl<Animator>(itemGO, "Arrow")) {}

void ArrowProxy::ShowArrow(bool show) {
    // Tinted before the early return, because the animator may already be in the wanted state
    // while the colour is not yet set.
    m_mrArrow->SetTint(ToolMgr::HexToColor(show ? kLitColor : kDimColor));
    if (IsLit() == show) return;
    m_animArrow->SetEnabled(show);
    m_animArrow->Restart();
}

bool ArrowProxy::IsLit() const {
    return m_animArrow->IsEnabled();
}

}  // namespace ham
