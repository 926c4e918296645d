/*
 * Turns the use of a dead reference into an exception that names the pointer type, or gives its
 * mangled name when demangling fails.
 */
#include "engine/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

void ThrowMissing(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(std::string("use of a missing ") + (name ? name.get() : type.name()));
}

} // namespace engine
