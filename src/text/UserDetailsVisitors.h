#pragma once
// The user details fields over all the stories of a root.

#include "platform/story/CCmd.h"

#include <cstddef>
#include <string>

namespace Story {
class CRoot;
}

class GlyphFieldUserDetails;
class IStoryRootHost;

class VisitorUserDetailsFieldGlyph {
public:
    // The last user details field in story order; null when the root has none.
    static GlyphFieldUserDetails* Run(Story::CRoot& root);
};

class UpdateUserDetailsFieldGlyph {
public:
    // Every field stores its current value; the stories of changed fields
    // compose again. How many changed.
    static size_t Run(Story::CRoot& root);
};

class ReplaceUserDetailsFieldWithVariable {
public:
    // Every field of the number becomes a global variable field of the name
    // (the variable is made, with the field's current value, when the global
    // store does not hold it yet), keeping prefix and postfix; with
    // `lineBreak`, a postfix "\n" becomes a line break. The done step; null
    // when the root has no such field.
    static Kernel::CPtr<Story::CCmd> Replace(Story::CRoot& root, IStoryRootHost* document, int field,
                                             const std::wstring& name, bool lineBreak);
};
