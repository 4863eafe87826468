#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/App.h"
#include "engine/services/Device.h"

namespace ham {

struct RefLanguage;

/// The current language: the saved one, or else the device's if the game has it.
class LanguageMgr : public Singleton<LanguageMgr> {
public:
    struct Language {
        SystemLanguage id;
        /// In the language itself.
        std::string_view name;
        std::string RefLanguage::*column;
    };

    /// English first.
    static std::span<const Language> Supported();

    void Init();

    SystemLanguage CurLang() const { return m_curLang; }
    void SetCurLang(SystemLanguage language);
    void SwitchLanguage(SystemLanguage language) { SetCurLang(language); }
    /// English for an id that the game does not have.
    const Language& Current() const;
    std::string_view GetLangDes() const { return Current().name; }

private:
    SystemLanguage m_curLang = SystemLanguage::English;
};

}  // namespace ham
