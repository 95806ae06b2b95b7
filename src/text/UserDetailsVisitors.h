#pragma once
// The user details fields over all the stories of a root.

#include <cstddef>

namespace Story {
class CRoot;
}

class GlyphFieldUserDetails;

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
