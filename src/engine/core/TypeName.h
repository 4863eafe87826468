#pragma once

#include <boost/core/type_name.hpp>
#include <string>

namespace ham {

/// The name of a class or enum, without its namespace.
template <class T>
std::string TypeName() {
    const std::string name = boost::core::type_name<T>();
    return name.substr(name.rfind(':') + 1);
}

}  // namespace ham
