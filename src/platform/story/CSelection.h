#pragma once
// A text selection in one story: ranges (several when the host allows) and
// a caret at the end of the last one, kept on their characters across edits
// by anchors. Answers the glyph and paragraph attributes the whole
// selection shares. Shared by reference count (commands keep the selection
// they act on).

#include "platform/geometry/O2DDblRect.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/CAnchorPos.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"

#include <set>
#include <string>
#include <vector>

namespace Story {

class CStory;

class CSelection : public Kernel::CRefCount {
public:
    enum Unit { kCharacter = 1, kWord = 2, kParagraph = 4 };
    struct Range {
        size_t from;
        size_t to;
    };

    explicit CSelection(CStory* story);

    CStory* GetStory() const { return m_story.get(); }
    // One empty range at the offset.
    void SetCaret(size_t offset);
    size_t GetCaret() const;
    // Replaces the ranges with one (from may be past to: the caret goes to `to`).
    void SetRange(size_t from, size_t to);
    // Adds a range to those there are, without merging.
    void FastAddRange(size_t from, size_t to);
    // Takes out the first range that holds the offset (from <= offset < to),
    // unless it is the only one; false when none went.
    bool RemoveRangeAt(size_t offset);
    // The ranges, each ordered, in the order they were made.
    std::vector<Range> GetRanges() const;
    bool IsEmpty() const;
    // Selects the word or paragraph holding the offset (a character: just the
    // caret); with extend, from the current anchor end to the unit's far side.
    void Select(size_t offset, Unit unit, bool extend);
    // The word holding or touching the caret; empty when none.
    std::wstring GetCurrentWord() const;
    // The selection covers whole paragraphs only.
    bool IsParagraph() const;
    // Indexes of the paragraphs the ranges touch, in order.
    std::vector<size_t> GetParagraphs() const;

    // The values every selected glyph (or, for an empty selection, the caret's
    // glyph) carries alike; attributes that differ go into `varying`.
    CGlyphAttsDelta GetGlyphAtts(std::set<int>* varying = nullptr) const;
    // The box of the selected characters as composed, in the coordinates of
    // the columns that show them (the union over every layout of the story);
    // false when nothing selected is composed.
    bool GetLayoutBounds(O2DDblRect& bounds) const;
    CParaAttsDelta GetParaAtts(std::set<int>* varying = nullptr) const;

private:
    struct Anchored {
        CAnchorPos start;
        CAnchorPos end;
    };
    // The word boundaries around an offset (ICU word breaks).
    Range WordAt(size_t offset) const;

    Kernel::CPtr<CStory> m_story;
    std::vector<Anchored> m_ranges;
};

} // namespace Story
