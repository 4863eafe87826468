#pragma once

#include <utility>
#include <vector>

#include "framework/core/Send.h"

namespace ham {

/// Notes the given messages in the order they come, for as long as it and the run last.
class BusSpy : public Tracked {
public:
    /// A message and its first value, if that is an int or an enum; else 0.
    using Heard = std::pair<SendType, int>;

    BusSpy(std::initializer_list<SendType> types) {
        for (const SendType type : types) {
            Send::RegisterMsg(type, this, [this, type](const Payload& values) {
                m_heard.emplace_back(
                    type, values.Holds<int>(0) ? values.Get<int>(0) : values.GetByNumber<int>(0));
            });
        }
    }

    /// What has come since the last call.
    std::vector<Heard> Take() { return std::exchange(m_heard, {}); }

private:
    std::vector<Heard> m_heard;
};

}  // namespace ham
