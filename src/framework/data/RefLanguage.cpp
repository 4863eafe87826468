/*
 * Looks up a text in the current language's column and falls back to the key itself when the row
 * or its text is missing.
 */
#include "framework/data/RefLanguage.h"

#include "engine/core/Text.h"
#include "framework/core/LanguageMgr.h"

namespace ham {

std::string RefLanguage::GetValue(const std::string& key) {
    // Uses find, not GetRef, so a key without a row logs no error.
    const auto row = cacheMap().find(key);
    if (row == cacheMap().end()) return key;

    std::string text = row->second.*LanguageMgr::Instance().Current().column;
    // Tables spell a line break as a backslash and an n, which become one character in this copy.
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, 1, '\n');
    return text.empty() ? key : text;
}

std::string RefLanguage::GetValueParam(const std::string& key, std::span<const std::string> args) {
    return args.empty() ? GetValue(key) : FormatText(GetValue(key), args);
}

}  // namespace ham
