/*
 * Opens the rating window on a ShowRate message while the saved count is zero.
 */
#include "framework/core/RateMgr.h"

#include "base/LocalSave.h"
#include "framework/ui/RateWindow.h"
#include "progression/tutorial/TutorialMgr.h"

namespace ham {
namespace {

constexpr std::string_view RATE_COUNT_KEY = "RateCount";

}  // namespace

void RateMgr::Init() {
    m_rateCount = LocalSave::GetInt(RATE_COUNT_KEY);
    Send::RegisterMsg(SendType::ShowRate, this, &RateMgr::OnShowRate);
}

void RateMgr::SetRateCount(int count) {
    m_rateCount = count;
    LocalSave::SetInt(RATE_COUNT_KEY, count);
}

void RateMgr::OnShowRate() {
    // A request during the base tutorial is dropped uncounted, so a later one can still open the
    // window.
    if (TutorialMgr::Instance().InBaseTutorial() || m_rateCount > 0) return;
    // Counted before opening, so the prompt is used up however the player answers.
    SetRateCount(1);
    WindowMgr::OpenWindow<RateWindow>();
}

}  // namespace ham
