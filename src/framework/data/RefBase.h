#pragma once

#include <tsl/ordered_map.h>

#include "engine/core/App.h"
#include "engine/core/TypeName.h"

namespace ham {

/// Gives a design record its table, which lives in the running App.
///
/// A record is a plain struct whose described fields bear the names of its columns, the key first.
/// Its table is "refdata/" and its name without "Ref", in lower case; RefDataMgr lists those to
/// load.
template <class Record, class Key = int>
struct RefBase {
    using Map = tsl::ordered_map<Key, Record>;

    /// Every row by its key, in file order. Rows stay where they are for the whole run.
    static Map& cacheMap() { return App::Current().Get<Map>(); }

    /// Logs an error and gives null when there is no such row.
    static const Record* GetRef(const Key& key) {
        const Map& rows = cacheMap();
        if (const auto found = rows.find(key); found != rows.end()) return &found->second;
        Log::Error("error {} key:{}", TypeName<Record>(), key);
        return nullptr;
    }
};

}  // namespace ham
