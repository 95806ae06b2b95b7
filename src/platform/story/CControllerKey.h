#pragma once
// Turns keys and typed characters into the engine's commands and caret
// moves for a selection in a composed layout: characters and Enter insert
// (replacing a selected range), Backspace and Delete delete a character or,
// with Ctrl, a word; arrows, Home and End move the caret by character,
// word, line and paragraph, extending the selection with Shift. The host
// runs the commands in its transaction.

#include "platform/story/CCmd.h"

namespace Story {

class CLayout;

class CControllerKey {
public:
    enum class Key { Left, Right, Up, Down, Home, End, Backspace, Delete, Enter };

    explicit CControllerKey(CLayout& layout) : m_layout(layout) {}

    // Null for control characters other than tab.
    Kernel::CPtr<CCmd> OnChar(CSelection& selection, wchar_t c) const;
    // A command for editing keys (null when there is nothing to delete);
    // moving keys move the selection and give null.
    Kernel::CPtr<CCmd> OnKey(CSelection& selection, Key key, bool shift, bool ctrl) const;

private:
    Kernel::CPtr<CCmd> Insert(CSelection& selection, std::wstring text) const;
    // Where the caret lands for a moving key.
    size_t Target(const CSelection& selection, Key key, bool ctrl) const;
    // The caret on the line above or below, at the same x.
    size_t LineStep(size_t caret, int direction) const;

    CLayout& m_layout;
};

} // namespace Story
