#pragma once
// Replacing field glyphs of a root by other objects as one undoable step:
// each keeps the character attributes of the glyph it replaces, and may be
// followed by a line break (a postfix "\n" turned into real text).

#include "platform/story/CCmd.h"
#include "platform/story/CGlyphPlaceHolder.h"

#include <functional>
#include <string>

namespace Story {
class CRoot;
}

struct FieldReplacement {
    Kernel::CPtr<Story::CGlyphPlaceHolder> object;  // null leaves the glyph as it is
    bool lineBreakAfter = false;
};

// Calls `make` for each glyph of the root (in story order) and replaces the
// glyph by what it returns. The done group; null when nothing changed.
Kernel::CPtr<Story::CCmd> ReplaceFieldGlyphs(Story::CRoot& root, const std::wstring& description,
                                             const std::function<FieldReplacement(Story::CGlyphPlaceHolder&)>& make);

// Whether a field's postfix is the escape \n (a backslash and n, either case),
// to become a real line break.
bool IsLineEndPostfix(const std::wstring& postfix);

// The new field takes the old one's prefix and postfix; with `lineBreak`, a
// line-end postfix becomes a line break after it instead.
template <class Field, class Old>
FieldReplacement ReplacementFor(Kernel::CPtr<Field> field, const Old& old, bool lineBreak)
{
    FieldReplacement with;
    field->SetPrefix(old.GetPrefix());
    with.lineBreakAfter = lineBreak && IsLineEndPostfix(old.GetPostfix());
    if (!with.lineBreakAfter)
        field->SetPostfix(old.GetPostfix());
    with.object = field;
    return with;
}
