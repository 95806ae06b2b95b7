#pragma once
// dynamic_cast across the hierarchy (to a sibling base, through virtual
// bases), remembering for each most-derived class where the target part
// lies. The layout of one most-derived class never changes, so after the
// first object of a class the cast is a table look-up and an addition; the
// full search costs about a thousand instructions in the deep object
// hierarchy, paid for every object a document reads. The `From` part must be
// one of its kind in the object (a single or virtual base), so that where
// it lies is fixed by the class.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <typeindex>
#include <unordered_map>

namespace Kernel {

template <class To, class From>
To* CrossCast(From* from)
{
    if (!from)
        return nullptr;
    // No offset: the class has no `To` part.
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    static std::mutex lock;
    static std::unordered_map<std::type_index, std::ptrdiff_t> offsets;
    const std::type_index type(typeid(*from));
    auto* const bytes = reinterpret_cast<char*>(const_cast<std::remove_const_t<From>*>(from));
    {
        std::lock_guard guard(lock);
        if (auto it = offsets.find(type); it != offsets.end())
            return it->second == kNone ? nullptr : reinterpret_cast<To*>(bytes + it->second);
    }
    To* to = dynamic_cast<To*>(from);
    const std::ptrdiff_t offset =
        to ? reinterpret_cast<char*>(const_cast<std::remove_const_t<To>*>(to)) - bytes : kNone;
    std::lock_guard guard(lock);
    offsets.emplace(type, offset);
    return to;
}

} // namespace Kernel
