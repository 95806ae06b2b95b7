#pragma once
// The story root that text objects read from an archive or a property bag,
// or made by a tool, put their new stories into while no document holds
// them: the loader (document, clipboard, asset) opens one around the read.
// Scopes nest; the innermost answers. Used on the GUI thread only.

class IClassProperty;
namespace Story {
class CRoot;
}

class StoryRootScope {
public:
    explicit StoryRootScope(Story::CRoot* root);
    ~StoryRootScope();
    StoryRootScope(const StoryRootScope&) = delete;
    StoryRootScope& operator=(const StoryRootScope&) = delete;

    // Null when no scope is open.
    static Story::CRoot* Current();
    // The root of the bag's property session when it has one, else Current().
    static Story::CRoot* RootFor(IClassProperty* bag);

private:
    Story::CRoot* m_previous;
};
