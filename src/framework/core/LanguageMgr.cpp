/*
 * Chooses the language at start, keeps it in the local save and announces each change. Init passes
 * its choice through SetCurLang, so starting up stores and announces just as a later change does.
 * Ids become table rows only when read, by a lookup that falls back to English.
 */
#include "framework/core/LanguageMgr.h"

#include <algorithm>

#include "base/LocalSave.h"
#include "engine/services/Services.h"
#include "framework/core/Send.h"
#include "framework/data/RefLanguage.h"

namespace ham {
namespace {

using enum SystemLanguage;

constexpr std::string_view CUR_LANGUAGE_KEY = "CurLanguage";

// Row 0 must stay English, because FindOrEnglish returns it for an id without a row.
constexpr LanguageMgr::Language kLanguages[]{
    {English, "English", &RefLanguage::Key},
    {ChineseSimplified, "简体中文", &RefLanguage::CN},
    {ChineseTraditional, "繁體中文", &RefLanguage::ZH_TW},
    {German, "Deutsch", &RefLanguage::DE},
    {Spanish, "Español", &RefLanguage::ES},
    {French, "français", &RefLanguage::FR},
    {Indonesian, "Bahasa Indonesia", &RefLanguage::ID},
    {Italian, "Italiano", &RefLanguage::IT},
    {Japanese, "日本語", &RefLanguage::JA},
    {Korean, "한국인", &RefLanguage::KO},
    {Portuguese, "português", &RefLanguage::PT},
    {Russian, "русский", &RefLanguage::RU},
    {Thai, "ไทย", &RefLanguage::TH},
    {Turkish, "Türk", &RefLanguage::TR},
    {Vietnamese, "Tiếng Việt", &RefLanguage::VI},
};

const LanguageMgr::Language& FindOrEnglish(SystemLanguage id) {
    const auto* found = std::ranges::find(kLanguages, id, &LanguageMgr::Language::id);
    return found != std::end(kLanguages) ? *found : kLanguages[0];
}

}  // namespace

std::span<const LanguageMgr::Language> LanguageMgr::Supported() {
    return kLanguages;
}

void LanguageMgr::Init() {
    const SystemLanguage device = Services::Current().device->Language();
    const SystemLanguage fallback =
        FindOrEnglish(device == Chinese ? ChineseSimplified : device).id;
    // SetCurLang writes the result back, so the device's language counts only while nothing is
    // saved.
    SetCurLang(SystemLanguage{LocalSave::GetInt(CUR_LANGUAGE_KEY, static_cast<int>(fallback))});
}

void LanguageMgr::SetCurLang(SystemLanguage language) {
    // Set before the message goes out, so that listeners calling Current() already get the new
    // language.
    m_curLang = language;
    LocalSave::SetInt(CUR_LANGUAGE_KEY, static_cast<int>(language));
    Send::SendMsg(SendType::LangChange);
}

const LanguageMgr::Language& LanguageMgr::Current() const {
    return FindOrEnglish(m_curLang);
}

}  // namespace ham
