#pragma once
// The step that puts a new variable's field in place of the text it was made from: the new field replaces the
// range (the old field, or the text) and keeps its character formatting.
#include "platform/story/CCmdInsertGlyphs.h"

class ConvertTextToVariableCmd : public Story::CCmdInsertGlyphs {
public:
    using Story::CCmdInsertGlyphs::CCmdInsertGlyphs;
    std::wstring GetDescription() const override { return L"Convert Text to a Variable"; }
};
