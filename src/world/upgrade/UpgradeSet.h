#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Text.h"

namespace ham {

/// One world's upgrades of the family `Data`: an item for each type that the family's table names.
template <class Data, class Factory>
class UpgradeSet {
public:
    using DataType = typename Data::DataType;

    explicit UpgradeSet(int worldID) : m_worldID(worldID) {
        for (const auto& [index, row] : Data::Record::cacheMap()) {
            if (GetData(row.Type())) continue;
            const auto saveKey = fmt::format("{}_{}", worldID, ToText(row.Type()));
            if (auto item = Factory::CreateData(saveKey, row, worldID)) {
                m_items.push_back(std::move(item));
            }
        }
    }

    int WorldID() const { return m_worldID; }

    /// Null when the table lacks the type.
    Data* GetData(DataType type) const {
        const auto found = std::ranges::find(m_items, type, &Data::Type);
        return found == m_items.end() ? nullptr : found->get();
    }

    /// The item's level, or 0 without the item.
    int GetDataLv(DataType type) const {
        const Data* item = GetData(type);
        return item ? item->Level() : 0;
    }

    /// The item's value with its bonuses, or 0 without the item.
    float GetValue(DataType type) const {
        const Data* item = GetData(type);
        return item ? item->GetValue(true) : 0;
    }

    /// Every item, in table order.
    std::vector<Data*> GetDatas() const {
        std::vector<Data*> items;
        for (const auto& item : m_items) items.push_back(item.get());
        return items;
    }

    /// Whether any item can be bought now.
    bool CanUpgrade() const { return std::ranges::any_of(m_items, &Data::CanUpgrade); }

private:
    int m_worldID;
    std::vector<std::unique_ptr<Data>> m_items;
};

}  // namespace ham
