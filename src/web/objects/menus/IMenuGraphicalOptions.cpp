#include "web/objects/menus/IMenuGraphicalOptions.h"

#include <atomic>

namespace {
std::atomic<IMenuGraphicalOptions::Factory> g_factory{nullptr};
}

void IMenuGraphicalOptions::SetFactory(Factory factory)
{
    g_factory.store(factory);
}

std::unique_ptr<IMenuGraphicalOptions> IMenuGraphicalOptions::Create(bool vertical)
{
    Factory factory = g_factory.load();
    return factory ? factory(vertical) : nullptr;
}
