#pragma once
// What the text command helper asks of its owner (a text tool, or a story
// view): the text selection, the document, and the few object-side steps
// the text commands fall back on.
#include <cstddef>
#include <string>

class KendrelDoc;
namespace Story {
class CLayout;
class CSelection;
}

class TextCmdHelperOwner {
public:
    virtual ~TextCmdHelperOwner() = default;

    // The current text selection; null when none. `plain` asks for the
    // selection itself rather than what a multi-range set-up builds on it.
    virtual Story::CSelection* GetTextSelection(bool plain = true) = 0;
    virtual KendrelDoc* GetDocument() const = 0;
    // Several objects, a set or a group are selected: text commands leave
    // them to the object commands.
    virtual bool IsMultiObjectSelection() const { return false; }
    // The selection shows the object, not its text.
    virtual bool IsObjectMode() const { return false; }
    virtual void DeleteSelectedObjects() {}
    // Puts the caret at the offset in the layout (not extending).
    virtual void SetCaret(Story::CLayout* layout, size_t offset) = 0;
    virtual void SetCaretFollowSuppressed(bool) {}
    virtual void SetSelectAllSuppressed(bool) {}
    // Whether the object showing the caret is a text frame (column, page
    // and frame breaks make sense only there).
    virtual bool IsCaretInTextFrame() const { return true; }
    // The story is an HTML text frame's (no column or page breaks).
    virtual bool IsHtmlTextStory() const { return false; }
    // The label of the object showing the caret ("Index" on a generated index's frame).
    virtual std::wstring GetCaretObjectLabel() const { return {}; }
};
