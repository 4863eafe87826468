#pragma once

#include <span>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Text.h"
#include "framework/data/DesignEnums.h"
#include "progression/Saved.h"
#include "progression/daily/SignInfo.h"

namespace ham {

/// The sign-in calendar. It is walked once, a day at most on each local date, gaps allowed.
class SignMgr : public Singleton<SignMgr> {
public:
    void Init();

    /// How many days have been signed.
    int SignDay() const { return m_signDay.Get(); }

    std::span<const SignInfo> SignInfoList() const { return m_signInfoList; }
    const SignInfo* GetSignInfo(int day) const;

    /// Looks at the date again, and brings every day's state up to it.
    bool HasCanSign();

    /// Shows the calendar if a day can be signed.
    void OpenWindow();

    /// Signs that day if it is the one due. An ad doubles its reward.
    void TrySign(int day, bool isAD);

private:
    void RefreshStates();

    SavedInt m_signDay{ToText(TaskType::SignInDay)};
    std::vector<SignInfo> m_signInfoList;
};

}  // namespace ham
