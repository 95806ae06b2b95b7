#pragma once
// Find and replace in text: takes the user's find text (plain, or a
// pattern of the find pattern language, or none with a format to find),
// replacement and formats, and searches the stories of the view it serves
// from a start position, round the list of stories and back to the start
// (a run). Each match is shown through the view; replacements run as
// engine commands that the view puts on the document's undo stack, Replace
// All as one step. The view and the dialog are reached through the two
// interfaces below, so the tool runs without a window.

#include "platform/kernel/CRefCount.h"
#include "platform/story/CAnchorPos.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"
#include "text/FindRegExp.h"

#include <string>
#include <string_view>
#include <vector>

namespace Story {
class CCmd;
class CCmdGroup;
class CSelection;
class CStory;
} // namespace Story

// One match: [from, to) of a story.
struct FindMatch {
    Story::CStory* story = nullptr;
    size_t from = 0;
    size_t to = 0;
};

// The view searched.
class IFindReplaceTarget {
public:
    virtual ~IFindReplaceTarget() = default;
    // The stories a run covers, in order: the whole document's (for a page
    // view, the current page's first).
    virtual std::vector<Story::CStory*> GetStories() = 0;
    // The view's text selection; null when no text is selected.
    virtual Story::CSelection* GetSelection() = 0;
    // Shows and selects the range, the caret at its begin or its end;
    // false when the view cannot show it.
    virtual bool ShowRange(Story::CStory* story, size_t from, size_t to, bool caretAtBegin) = 0;
    // Takes a done command as one undo step of the document.
    virtual void AddDone(Story::CCmd* command) = 0;
    // The stories must compose: fully after formatting, else fast.
    virtual void UpdateStories(bool full) = 0;
};

// The dialog attached to the tool.
class FindReplaceListener {
public:
    virtual ~FindReplaceListener() = default;
    // Nothing more found; whether something was found earlier in the run.
    virtual void OnNotFound(bool foundBefore) = 0;
    virtual void OnReplaceAllDone(int count) = 0;
    virtual void ShowMessage(const std::wstring& text) = 0;
};

class FindReplaceTool {
public:
    enum RangeMode { kCurrentStory = 0, kAllStories = 1, kCurrentSelection = 2 };
    static constexpr int kFindNextCommand = 40579;
    static constexpr int kFindPreviousCommand = 40580;
    static const wchar_t kNoStories[];
    static const wchar_t kNoMatches[];
    static const wchar_t kNoMoreMatches[];
    // The text a listener shows after Replace All.
    static std::wstring ReplaceAllMessage(int count);

    FindReplaceTool() = default;
    ~FindReplaceTool();
    FindReplaceTool(const FindReplaceTool&) = delete;
    FindReplaceTool& operator=(const FindReplaceTool&) = delete;

    // Not owned; null to detach.
    void SetTarget(IFindReplaceTarget* target) { m_target = target; }
    void SetListener(FindReplaceListener* listener) { m_listener = listener; }

    // Empty text searches by format alone. A pattern that does not compile,
    // or plain text with a bad "^U+" code, is reported to the listener and
    // refused (false).
    bool SetFindText(std::wstring_view text, bool pattern);
    // Empty text with a format replaces only the format. Refused (false,
    // reported) on a bad code; the formats are then not taken.
    bool SetReplaceText(std::wstring_view text, const Story::CGlyphAttsDelta* glyph = nullptr,
                        const Story::CParaAttsDelta* para = nullptr);
    // Conditions a found glyph must meet besides its format: it is part of
    // a hyperlink; its font is not on this machine.
    enum FindCondition : int { kHyperlinkCondition = 1, kMissingFontCondition = 2 };
    void SetFindFormat(const Story::CGlyphAttsDelta* glyph, const Story::CParaAttsDelta* para, int conditions = 0);
    int GetFindConditions() const { return m_findConditions; }
    void SetMatchCase(bool on) { m_matchCase = on; }
    void SetWholeWord(bool on) { m_wholeWord = on; }
    void SetRangeMode(int mode) { m_rangeMode = mode; }
    bool IsBackward() const { return m_backward; }
    // A selection that is a match collapses to its begin (turning back) or
    // end. False when the direction is unchanged.
    bool SetDirection(bool backward);

    // Find text (codes off) or replacement text (codes on: breaks, "^."
    // paragraph ends, "^h" soft hyphens) into the glyphs it stands for.
    bool ConvertText(std::wstring_view text, std::wstring& glyphs, bool codes);
    // The first match in [from, to) of one story in the search direction
    // (the last one backward); in range mode kCurrentSelection matches stay
    // inside the range.
    bool SearchRange(int rangeMode, bool backward, Story::CStory& story, size_t from, size_t to, FindMatch& match);

    bool BeginSearch();
    bool FindNextInRun(FindMatch& match);
    // False when the run cannot begin or the match cannot be shown.
    bool FindNext(bool restart, bool& found);
    // From the dialog: the listener hears when nothing (more) is found.
    bool FindFromDialog(bool restart, bool backward);
    // Find Next and Find Previous from menus and keys; nothing without a run.
    bool OnFindCommand(int command);
    bool SelectionIsMatch(FindMatch& match);
    // Replaces the selection when it is a match (one undo step), then finds
    // the next; whether one was found.
    bool Replace(bool restart);
    // Every match of a run, forward, as one undo step; the count.
    int ReplaceAll();
    // Every match of a run, forward, for the view to select.
    std::vector<FindMatch> SelectAll();
    // The document's text goes: forget the run's positions in it (all
    // positions when no story is given).
    void ResetPositions();
    bool IsRunActive() const { return m_runActive; }

private:
    bool SearchRangePattern(int rangeMode, bool backward, Story::CStory& story, size_t from, size_t to,
                            FindMatch& match);
    bool SearchRangePlain(int rangeMode, bool backward, Story::CStory& story, size_t from, size_t to,
                          FindMatch& match);
    bool SearchRangeFormat(bool backward, Story::CStory& story, size_t from, size_t to, FindMatch& match);
    bool MatchPlainAt(const Story::CStory& story, size_t start, size_t limit, size_t& end) const;
    bool HasFindFormat(const Story::CStory& story, size_t pos) const;
    // Every character of [from, to) meets the find conditions.
    bool MeetsConditions(const Story::CStory& story, size_t from, size_t to) const;
    // [from, to) ends at the start anchor (or starts there backward) when
    // the anchor lies in it; true when it did.
    bool ClipToStartAnchor(const Story::CStory& story, size_t& from, size_t& to) const;
    bool Show(const FindMatch& match);
    void ReplaceSelection(Story::CCmdGroup& group, FindMatch& range);
    void Report(const std::wstring& text);

    IFindReplaceTarget* m_target = nullptr;
    FindReplaceListener* m_listener = nullptr;

    std::wstring m_find;
    FindRegExp m_pattern;
    std::wstring m_replace;
    bool m_backward = false;
    bool m_matchCase = false;
    bool m_wholeWord = false;
    bool m_patternMode = false;
    bool m_formatOnly = false;
    bool m_replaceFormatOnly = false;
    int m_rangeMode = kCurrentStory;
    Story::CGlyphAttsDelta m_findGlyph;
    Story::CParaAttsDelta m_findPara;
    int m_findConditions = 0;
    Story::CGlyphAttsDelta m_replaceGlyph;
    Story::CParaAttsDelta m_replacePara;

    bool m_replaceAllMode = false;
    bool m_runActive = false;
    bool m_foundInRun = false;
    bool m_firstStep = false;
    Story::CAnchorPos m_start;
    Story::CAnchorPos m_current;
    Story::CAnchorPos m_selectionEnd;
    Story::CAnchorPos m_lastCaret;
    std::vector<Kernel::CPtr<Story::CStory>> m_stories;
};
