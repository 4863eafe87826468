/*
 * Shows the coin and diamond balances and sends reward icons towards them. OnOpen() draws both
 * balances and subscribes; a change in either currency redraws both, and ShowFlyCoin releases a
 * burst of FxCoinProxy icons, which then fly and recycle themselves.
 */
#include "world/hud/TopDataPanel.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "framework/core/CurrencyMgr.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/ToolMgr.h"
#include "framework/ui/UIRootTwoD.h"
#include "world/hud/FxCoinProxy.h"

namespace ham {
namespace {

// Limits how many pooled icons one reward can take.
constexpr int kMostIcons = 20;
constexpr float kBurstRadius = 0.75f;

}  // namespace

TopDataPanel::TopDataPanel(Node* itemGO, Binder* window)
    : View(itemGO, window),
      m_txtMoney(Bind<Label>("Money/Text")),
      m_txtDiamond(Bind<Label>("Diamond/Text")) {}

void TopDataPanel::OnOpen() {
    RefreshCoin();
    Listen(SendType::GoldChange, &TopDataPanel::RefreshCoin);
    Listen(SendType::DiamondChange, &TopDataPanel::RefreshCoin);
    Listen(SendType::ShowFlyCoin, &TopDataPanel::OnShowFlyCoin);
}

void TopDataPanel::RefreshCoin() {
    CurrencyMgr& wallet = CurrencyMgr::Instance();
    m_txtMoney->SetText(ToolMgr::ACNum(wallet.GetCoin()));
    m_txtDiamond->SetText(ToText(wallet.Diamond()));
}

void TopDataPanel::OnShowFlyCoin(const Payload& msg) {
    const auto type = msg.GetByNumber<CurrencyType>(0);
    const auto start = msg.Get<Vec3>(1);
    // The count sets the size of the burst, not the sum paid: 0 still shows one icon, and 500
    // shows 20.
    const int count = std::clamp(msg.Get<int>(2), 1, kMostIcons);

    Vec3 target{0};
    if (type == CurrencyType::Cash) target = Bind("Money/Icon")->Position();
    if (type == CurrencyType::Diamond) target = Bind("Diamond/Icon")->Position();

    Node* layer = UIRootTwoD::Instance()->Panel(WindowType::System);
    for (int i = 0; i < count; ++i) {
        Node* icon = ObjectPool::Instance().Get("Particles", "FxFly", layer, true);
        // If the pool has no icon to give, the rest of the burst is skipped.
        if (!icon) return;
        FxCoinProxy* proxy = Util::AddMissingComponent<FxCoinProxy>(icon);
        proxy->SetData(type == CurrencyType::Diamond ? "diamond_11" : "Icon_gold");
        // All icons share the start and target; the random angle in Spawn() sets them apart.
        proxy->Spawn(start, target, kBurstRadius, 1);
    }
}

}  // namespace ham
