#pragma once
// Editing and removing the hyperlink of the selected object or of a run of
// text: the object's link or the text's (an object placed in a line of text
// has the link of its glyph), the right dialog, and the change as one
// undoable step named "Insert Hyperlink", "Modify Hyperlink" or "Remove
// Hyperlink".
#include <cstddef>
#include <string>

class IHyperlinkDialogs;
class KendrelDoc;
class Selection;
namespace Story {
class CStory;
}

class HyperlinkEditHelper {
public:
    // The installed dialogs unless given.
    explicit HyperlinkEditHelper(KendrelDoc& document, IHyperlinkDialogs* dialogs = nullptr);
    static void SetDialogs(IHyperlinkDialogs* dialogs);

    // One object that can have a link: its link removed; false otherwise.
    bool RemoveObjectHyperlink(Selection& selection);
    // One object that can have a link: its link edited (as text when the
    // object is placed in a text); false otherwise.
    bool EditObjectHyperlink(Selection& selection);
    // The link of characters from..to; false when the dialog was cancelled
    // (or there is none to ask).
    bool EditTextHyperlink(Story::CStory& story, size_t from, size_t to);

    // Grows from..to over the neighbours that carry the same link as the
    // text at `from` (a run without a link stays as it is).
    static void ExtendSelectionToHyperlink(const Story::CStory& story, size_t& from, size_t& to);
    // Kind 1 child, 2 previous, 3 next, 4 back, 5 home, any other parent:
    // the placeholder ("%childname%") or the label ("Down (child)").
    static std::wstring GetNavigationLinkName(int kind, bool placeholder);
    // 8, 9, 19 and 21: the e-mail and web addresses of the user's details.
    static std::wstring GetUserDetailLinkName(int kind);

private:
    KendrelDoc& m_document;
    IHyperlinkDialogs* m_dialogs;
};
