#pragma once
// The step that edits a user-details field in place: the new field replaces the
// range (the old field, or the text) and keeps its character formatting.
#include "platform/story/CCmdInsertGlyphs.h"

class EditUserDetailsGlyphCmd : public Story::CCmdInsertGlyphs {
public:
    using Story::CCmdInsertGlyphs::CCmdInsertGlyphs;
    std::wstring GetDescription() const override { return L"Edit User Details field"; }
};
