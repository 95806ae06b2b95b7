#include "platform/story/ObjectFactory.h"

#include <mutex>

namespace Story {

namespace {

std::mutex& DefaultLock()
{
    static std::mutex lock;
    return lock;
}

Kernel::CPtr<ObjectFactory>& DefaultFactory()
{
    static Kernel::CPtr<ObjectFactory> factory;
    return factory;
}

} // namespace

void ObjectFactory::SetDefault(ObjectFactory* factory)
{
    std::lock_guard<std::mutex> guard(DefaultLock());
    DefaultFactory().reset(factory);
}

ObjectFactory* ObjectFactory::GetDefault()
{
    std::lock_guard<std::mutex> guard(DefaultLock());
    return DefaultFactory().get();
}

} // namespace Story
