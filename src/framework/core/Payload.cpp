/*
 * Reports a Get whose index or type does not fit the message.
 */
#include "framework/core/Payload.h"

#include <boost/core/demangle.hpp>

#include "engine/core/Log.h"

namespace ham {

void Payload::LogMismatch(size_t index, const std::type_info& wanted) const {
    using boost::core::demangle;
    // An index past the end has no item to name, so it is logged as "missing".
    Log::Error("Value {} of a message is {}, not {}", index,
               index < m_items.size() ? demangle(m_items[index].type->name()) : "missing",
               demangle(wanted.name()));
}

}  // namespace ham
