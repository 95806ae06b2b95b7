#include "objects/text/StoryRootScope.h"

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
