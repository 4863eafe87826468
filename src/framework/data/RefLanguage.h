#pragma once

#include <boost/describe/class.hpp>
#include <span>
#include <string>

#include "framework/data/RefBase.h"

namespace ham {

/// One text in every language; its key is the English. No such table is loaded, so there are none.
struct RefLanguage : RefBase<RefLanguage, std::string> {
    std::string Key, CN, DE, ES, FR, ID, IT, JA, KO, PT, RU, TH, TR, VI, ZH_TW;

    /// The text in the current language; the key itself when there is none.
    static std::string GetValue(const std::string& key);
    /// The same with `args` in place of "{0}", "{1}" and so on.
    static std::string GetValueParam(const std::string& key, std::span<const std::string> args);
};
BOOST_DESCRIBE_STRUCT(RefLanguage, (),
                      (Key, CN, DE, ES, FR, ID, IT, JA, KO, PT, RU, TH, TR, VI, ZH_TW))

}  // namespace ham
