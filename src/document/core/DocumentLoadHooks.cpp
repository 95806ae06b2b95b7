#include "document/core/IDocumentLoadHook.h"

#include <algorithm>

namespace {

std::vector<IDocumentLoadHook*>& Hooks()
{
    static std::vector<IDocumentLoadHook*> hooks;
    return hooks;
}

} // namespace

void AddDocumentLoadHook(IDocumentLoadHook* hook)
{
    auto& hooks = Hooks();
    if (hook && std::find(hooks.begin(), hooks.end(), hook) == hooks.end())
        hooks.push_back(hook);
}

const std::vector<IDocumentLoadHook*>& GetDocumentLoadHooks()
{
    return Hooks();
}
