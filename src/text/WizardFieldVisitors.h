#pragma once
// Finding and filling the wizard string fields of a name (without regard to
// case) over all the stories of a root.

#include "platform/story/CCmd.h"

#include <cstddef>
#include <string>

namespace Story {
class CRoot;
}

class GlyphFieldWizardString;

class VisitorWizardFieldGlyph {
public:
    // Brings the root up to date first; the last field of the name in story
    // order, null when none.
    static GlyphFieldWizardString* Find(Story::CRoot& root, const std::wstring& name);
};

class ReplaceWizardFieldGlyph {
public:
    // Every field of the name shows the text; their stories compose again.
    // How many fields changed.
    static size_t SetAll(Story::CRoot& root, const std::wstring& name, const std::wstring& text);
    // Every field of the name becomes a user details field of the number with
    // the wizard field's prefix and postfix; with `lineBreak`, a postfix "\n"
    // becomes a line break after the field. The done step; null when none.
    static Kernel::CPtr<Story::CCmd> ReplaceWithUserDetails(Story::CRoot& root, const std::wstring& name, int field,
                                                            bool lineBreak);
};
