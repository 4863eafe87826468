/*
 * Holds the product table and turns a purchase into its reward. InitData points m_products at the
 * table, and lookups return pointers into it, which stay valid for the whole run. Purchase finds
 * the product, grants it, saves and then reports, in that order. The methods that stand for store
 * events only send bus messages; IAPWaitWindow listens for the purchase and restore results among
 * them.
 */
#include "monetisation/store/MyIAPManager.h"

#include <algorithm>
#include <limits>

#include "framework/core/CurrencyMgr.h"
#include "framework/core/Launch.h"
#include "framework/core/Send.h"
#include "monetisation/ads/NoAdsMgr.h"
#include "progression/offline/OfflineMgr.h"

namespace ham {
namespace {

using enum IAPRewardType;
using enum ProductType;

// The order of the rows matters: GetIAPList keeps it, NoAdWindow fills its entries by it, and a
// view that wants a single product takes the first row with its reward. The number and the text of
// a price are separate columns, so a new price has to be entered in both.
constexpr IAPData IAPList[]{
    {"velmoradiap1", Consumable, 1.99f, "$1.99", Diamond, 100, "diamond_13"},
    {"velmoradiap2", Consumable, 4.99f, "$4.99", Diamond, 260, "diamond_14"},
    {"velmoradiap3", Consumable, 9.99f, "$9.99 ", Diamond, 650, "diamond_15"},
    {"velmoradiap4", Consumable, 19.99f, "$19.99", Diamond, 1200, "diamond_16"},
    {"velmoradiap5", Consumable, 49.99f, "$49.99 ", Diamond, 4000, "diamond_17"},
    {"velmoradiap6", Consumable, 99.99f, "$99.99 ", Diamond, 10000, "diamond_18"},
    {"velmoradadticket1", Consumable, 0.99f, "$0.99", AdTicket, 10, "Icon_RemoveAD02"},
    {"velmoradadticket2", Consumable, 1.99f, "$1.99 ", AdTicket, 25, "Icon_RemoveAD03"},
    {"velmoradadticket3", Consumable, 3.99f, "$3.99 ", AdTicket, 60, "Icon_RemoveAD04"},
    {"velmoradnoads2", NonConsumable, 1.99f, "$1.99", NoAds2, 1, "ads06"},
    {"velmoradnoads7", NonConsumable, 3.99f, "$3.99", NoAds7, 1, "ads06"},
    {"velmoradremoveadsplus", NonConsumable, 9.99f, "$9.99", NoAdsPlus, 1, "ads06"},
    {"velmoradofflinemanager", NonConsumable, 4.99f, "$4.99", OfflineManager, 1, "ads06"},
    {"velmoradmarketingexpert", NonConsumable, 4.99f, "$4.99", MarketingExpert, 1, "ads06"},
};

void Grant(const IAPData& product) {
    NoAdsMgr& noAds = NoAdsMgr::Instance();
    // The amount in rewardNum counts only for diamonds and ad tickets. The offers of some days
    // take their length from NoAdsDays, so NoAds7 grants 7 days although its rewardNum is 1.
    switch (product.rewardType) {
        case None: break;
        case NoAds2:
        case NoAds7: noAds.RemoveADLimit(product.NoAdsDays()); break;
        case NoAdsPlus: noAds.RemoveADPlus(); break;
        case Diamond: CurrencyMgr::Instance().AddDiamond(product.rewardNum); break;
        // The held count is brought into range before the pack is added, so the sum cannot
        // overflow. With a pack of 25, a held count of -3 is taken as 0 and becomes 25, and one
        // near the top of int ends at exactly the maximum.
        case AdTicket:
            // A damaged save may hold any count.
            noAds.SetADTicketCount(std::clamp(noAds.ADTicketCount(), 0,
                                              std::numeric_limits<int>::max() - product.rewardNum) +
                                   product.rewardNum);
            break;
        case OfflineManager: OfflineMgr::Instance().SetOfflineManager(true); break;
        case MarketingExpert: OfflineMgr::Instance().SetMarketingExpert(true); break;
    }
}

}  // namespace

void MyIAPManager::InitData() {
    m_products = IAPList;
}

std::vector<const IAPData*> MyIAPManager::GetIAPList(IAPRewardType rewardType) const {
    std::vector<const IAPData*> products;
    // The loop has to bind by reference: the addresses taken here are handed to the caller, and
    // those of a loop copy would dangle.
    for (const IAPData& product : m_products) {
        if (product.rewardType == rewardType) products.push_back(&product);
    }
    return products;
}

void MyIAPManager::Purchase(std::string_view productID) {
    const auto product = std::ranges::find(m_products, productID, &IAPData::id);
    // No message goes out on this path, so an open IAPWaitWindow gets its Close button from the
    // timer alone.
    if (product == m_products.end()) return;
    {
        const Send::Batch batch;
        Grant(*product);
    }
    // A store takes the report as the receipt of the goods, and the process may end at any moment
    // after it: they are on the disk first. The batch has ended, so the managers hear SaveData.
    Launch::SaveAtOnce();
    OnPurchaseSucceeded(std::string{productID});
}

void MyIAPManager::OnInitSuccess() {
    Send::SendMsg(SendType::RefreshPurchView);
}

void MyIAPManager::OnRestoreResult(bool restored) {
    Send::SendMsg(SendType::PurchaseRestoreResult, restored);
}

void MyIAPManager::OnPurchaseFailed(const std::string& reason) {
    Send::SendMsg(SendType::PurchaseFail, reason);
}

void MyIAPManager::OnPurchaseSucceeded(const std::string& productID) {
    Send::SendMsg(SendType::PurchaseSuccess, productID);
}

void MyIAPManager::OnPurchasePending() {
    Send::SendMsg(SendType::PurchasePending);
}

}  // namespace ham
