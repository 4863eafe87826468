#include "framework/core/RateMgr.h"

#include "base/LocalSave.h"
#include "framework/ui/RateWindow.h"
#include "progression/tutorial/TutorialMgr.h"

namespace ham {
namespace {

constexpr std::string_view RATE_COUNT_KEY = "RateCount";

}  // namespace

void RateMgr::Init() {
    Send::RegisterMsg(SendType::ShowRate, this, &RateMgr::OnShowRate);
}

void RateMgr::OnShowRate() {
    if (TutorialMgr::Instance().InBaseTutorial() || LocalSave::GetInt(RATE_COUNT_KEY) > 0) return;
    LocalSave::SetInt(RATE_COUNT_KEY, 1);
    WindowMgr::OpenWindow<RateWindow>();
}

}  // namespace ham
