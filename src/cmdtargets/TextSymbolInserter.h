#pragma once
// Puts one chosen character into the text of the view's text tool: over
// the selected text or at the caret, in the font it was chosen from, as one
// undo step. The tool is any command target that owns a text selection.
#include <string>

class BaseCmdTarget;
class TextCmdHelperOwner;

class TextSymbolInserter {
public:
    // The tool's text owner when it edits text (not the object) with one
    // object selected; null otherwise.
    static TextCmdHelperOwner* EditingOwner(BaseCmdTarget* tool);

    explicit TextSymbolInserter(TextCmdHelperOwner& owner) : m_owner(owner) {}

    // The face of the text at the caret (of the selection's start), empty
    // when there is no text selection.
    std::wstring FaceAtCaret() const;
    // False when nothing went in (no selection, no character). An empty
    // face, or the face the text has there already, leaves the font alone.
    bool Insert(wchar_t code, const std::wstring& face);

private:
    TextCmdHelperOwner& m_owner;
};
