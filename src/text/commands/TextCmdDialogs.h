#pragma once
// The dialogs the text commands ask, as the window layer sets them: each
// fills its choice and answers false when cancelled. Without one set, the
// command it belongs to does nothing (and its update disables it).
#include "platform/kernel/CRefCount.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CNoteAtts.h"
#include "platform/story/CParaAttsDelta.h"

#include <functional>
#include <string>
#include <vector>

namespace Story {
class CGlyphNote;
class CHyperLinkAtt;
class CStory;
} // namespace Story

struct TextCmdDialogs {
    // Date and time (a format number) and site information (a kind):
    // inserted as a field when `update` is on, else as its text now.
    struct InfoChoice {
        int kind = 0;
        bool update = true;
    };
    std::function<bool(InfoChoice&)> dateTime;
    std::function<bool(InfoChoice&)> docInfo;
    std::function<bool(InfoChoice&)> pageInfo;
    std::function<bool(InfoChoice&)> objectInfo;

    // A user-details field; holds the field being edited on entry.
    struct UserDetailsChoice {
        int field = 0;
        std::wstring prefix, postfix;
    };
    std::function<bool(UserDetailsChoice&)> userDetails;

    // A variable field; holds the field being edited on entry. The new
    // variable dialog also answers the value (preset to the selected text).
    struct VariableChoice {
        std::wstring name;
        int scope = 1;
        std::wstring value;
        std::wstring prefix, postfix;
    };
    std::function<bool(VariableChoice&)> variable;
    std::function<bool(VariableChoice&)> newVariable;

    // The hyperlink dialog: the current link (null when none or varying) in,
    // the new one out (one without a link removes it).
    std::function<bool(const Story::CHyperLinkAtt* current, Kernel::CPtr<const Story::CHyperLinkAtt>& result)>
        hyperlink;

    // The anchor dialog: the current name and a proposal in, the new name
    // (or removal) out; `existing` lists the document's other anchors.
    struct AnchorChoice {
        std::wstring current;
        std::wstring proposal;
        std::wstring name;
        bool remove = false;
        // On removal: links to the anchor lose their target, or keep
        // pointing at its page (neither: they are left as they are).
        bool clearLinks = false;
        bool keepPage = false;
        // The names of the other anchors in the document's text.
        std::vector<std::wstring> existing;
    };
    std::function<bool(AnchorChoice&)> anchor;

    // The formatting dialog opened on a page, with the selection's
    // attributes in; the changes made out.
    std::function<bool(int page, Story::CParaAttsDelta& para, Story::CGlyphAttsDelta& glyph)> formatting;
    // The text style palette: the story's styles and the current one in,
    // the chosen one out.
    std::function<bool(const std::vector<std::wstring>& styles, std::wstring& style)> stylePalette;

    // The thesaurus: the word and language in; the replacement out, and
    // optionally the characters of the word it replaces (start -1 for all).
    struct ThesaurusChoice {
        std::wstring word;
        std::wstring language;
        std::wstring replacement;
        int partStart = -1;
        int partEnd = -1; // inclusive
    };
    std::function<bool(ThesaurusChoice&)> thesaurus;

    // The footnotes sheet: the selected note (null when none) and where the
    // caret is in; the kind (0 footnote, 1 endnote), the mark (empty for a
    // number) and the button that ended it out; the settings of footnotes
    // and endnotes in, as the document has them, and out, as chosen.
    struct NoteChoice {
        enum : int { kInsert = 1, kGoTo = 12415, kClose = 11567 };
        const Story::CGlyphNote* selected = nullptr;
        bool inFrame = false;
        bool onNote = false;
        int type = 0;
        std::wstring mark;
        int result = kInsert;
        Kernel::CPtr<const Story::CNoteAtts> settings[2];
    };
    std::function<bool(NoteChoice&)> footnotes;

    // The index-entry dialog: whether the selection holds a mark in; the
    // entry out, or the mark-all button (then the entry is the phrase).
    struct IndexEntryChoice {
        enum : int { kOk = 1, kMarkAll = 12983 };
        bool hasMark = false;
        std::wstring entry, subEntry;
        std::wstring sortKey, subSortKey;
        bool useSortKeys = false;
        int result = kOk;
    };
    std::function<bool(IndexEntryChoice&)> indexEntry;
    // The mark-all dialog: the phrase in; the entry its places are listed
    // under out (the phrase itself unless changed).
    struct MarkAllChoice {
        std::wstring phrase;
        std::wstring entry, subEntry;
    };
    std::function<bool(MarkAllChoice&)> markAll;

    // Shows a story (a note's body, the story being edited) in the story
    // editor window with [from, to) selected.
    std::function<void(Story::CStory* story, size_t from, size_t to)> openStory;

    // A question answered yes or no, and a warning.
    std::function<bool(const std::wstring& text)> ask;
    std::function<void(const std::wstring& text)> warn;

    // The process's dialogs.
    static TextCmdDialogs& Get();
};
