#include "platform/story/CGlyphPlaceHolder.h"

#include <map>
#include <mutex>

namespace Story {

namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, CGlyphPlaceHolder::Creator> creators;
};

Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

void CGlyphPlaceHolder::RegisterClass(const std::string& name, Creator creator)
{
    Registry& registry = GetRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    registry.creators[name] = creator;
}

Kernel::CPtr<CGlyphPlaceHolder> CGlyphPlaceHolder::Create(const std::string& name)
{
    Registry& registry = GetRegistry();
    Creator creator = nullptr;
    {
        std::lock_guard<std::mutex> guard(registry.lock);
        auto it = registry.creators.find(name);
        if (it != registry.creators.end())
            creator = it->second;
    }
    return Kernel::CPtr<CGlyphPlaceHolder>(creator ? creator() : nullptr);
}

} // namespace Story
