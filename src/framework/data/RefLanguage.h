#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "framework/data/RefBase.h"

namespace ham {

/// One text in every language; its key is the English. No such table is loaded, so there are none.
struct RefLanguage : RefBase<RefLanguage, std::string> {
    std::string Key, CN, DE, ES, FR, ID, IT, JA, KO, PT, RU, TH, TR, VI, ZH_TW;
};
BOOST_DESCRIBE_STRUCT(RefLanguage, (),
                      (Key, CN, DE, ES, FR, ID, IT, JA, KO, PT, RU, TH, TR, VI, ZH_TW))

}  // namespace ham
