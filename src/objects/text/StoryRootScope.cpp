#include "objects/text/StoryRootScope.h"

#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/IPropSession.h"

namespace {
Story::CRoot* g_current = nullptr;
}

StoryRootScope::StoryRootScope(Story::CRoot* root) : m_previous(g_current)
{
    g_current = root;
}

StoryRootScope::~StoryRootScope()
{
    g_current = m_previous;
}

Story::CRoot* StoryRootScope::Current()
{
    return g_current;
}

Story::CRoot* StoryRootScope::RootFor(IClassProperty* bag)
{
    // A session's story root, when set, is a Story::CRoot.
    IPropSession* session = bag ? bag->GetSession() : nullptr;
    if (auto* root = session ? static_cast<Story::CRoot*>(session->GetStoryRoot()) : nullptr)
        return root;
    return Current();
}
