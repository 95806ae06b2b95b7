#pragma once
// Flows a layout's story through its columns in order: paragraph by
// paragraph from the story's shaped-paragraph cache, lines fitted between
// the indents and around the wrap shapes, broken where ICU allows, ordered
// for bidirectional text, aligned or justified, with tabs. One run composes
// the whole layout; shaping is only redone for paragraphs that changed.

#include "platform/story/CLine.h"
#include "platform/story/CNoteAtts.h"
#include "platform/story/CNotePlacer.h"
#include "platform/story/CParagraphCache.h"

#include <deque>

#include <map>
#include <string>
#include <vector>

namespace Story {

class CColumn;
class CGlyphNote;
class CLayout;
class CStory;

class CComposer {
public:
    explicit CComposer(CLayout& layout);
    // Every column from the first.
    void Run();
    // After edits: from the column where the paragraph holding `from`
    // starts; when the end of the change (offset before the edit) is known,
    // the first column that then ends where it did (moved by `delta`) ends
    // the run and the columns after it only have their offsets moved.
    void RunFrom(size_t from, size_t toBefore, long delta, long paragraphDelta);

private:
    // Where the flow stands: a paragraph and a character inside it.
    struct Cursor {
        size_t paragraph = 0;
        size_t offset = 0;
    };
    // Composes columns from `first`; see RunFrom.
    void Flow(size_t first, size_t toBefore, long delta, long paragraphDelta);
    // Fills one column from the cursor; true when a column break ended it.
    bool FillColumn(CColumn& column, std::vector<CLine>& lines);
    // What placing a floating object did to the band it stands in.
    enum FloatOutcome { kFloatNone, kFloatKept, kFloatNarrows, kFloatNoFit };
    // Places the run's object when it floats (once per column: `floated`
    // remembers it), adding its wrap shape to `wraps`.
    FloatOutcome Float(const CColumn& column, const CLine& line, CLineRun& run,
                       std::map<const CGlyphPlaceHolder*, CGlyphPlaceHolder::Floating>& floated,
                       std::vector<Kernel::CPtr<const CWrapShape>>& wraps) const;
    // The characters [from, end) of the paragraph that fit `width`, and the
    // advance and leader of each tab among them.
    size_t Fit(const CParagraphCache::Entry& para, size_t from, double left, double width, double columnLeft,
               std::vector<double>& tabAdvances, std::vector<wchar_t>& tabLeaders) const;
    // Tab leaders and, where the layout shows them, formatting marks of the
    // line's characters [from, end) of the paragraph.
    void AddMarks(CLine& line, const CParagraphCache::Entry& entry, size_t from, size_t end,
                  const std::vector<wchar_t>& leaders);
    // One mark's text shaped in the attributes, its pen starting at x.
    void AddMark(CLine& line, const std::wstring& text, const Kernel::CPtr<const CGlyphAtts>& atts,
                 const CParaAtts& para, double x, size_t at);
    // The runs of a list marker whose first glyph's pen stands at `left`.
    static std::vector<CLineRun> MarkerRuns(const CShapedParagraph& marker, double left, size_t at, int unitsPerInch);
    CLine Build(const CParagraphCache::Entry& para, size_t from, size_t end, double left, double right, double top,
                const std::vector<double>& tabAdvances) const;
    // Ascent and descent of the characters [from, to) (the empty metrics for none).
    void Metrics(const CShapedParagraph& shaped, size_t from, size_t to, double& ascent, double& descent) const;

    // Notes. Numbers the story's notes of each kind in text order, in their
    // kind's number style; answers whether the story has any.
    bool NumberNotes();
    // The settings of a kind of note: the sheet's, else the factory's.
    const CNoteAtts& NoteAtts(int type);
    // A note's body laid out between left and right from y 0, its mark
    // hanging before the first line.
    CNotePlacer::Note ComposeNote(const CGlyphNote& note, double left, double right) const;
    // Adds the footnotes whose references stand in lines [from, end) of the column.
    void AddFootnotes(const CColumn& column, const std::vector<CLine>& lines, size_t from);
    // The room the column's footnotes take at its foot (with their separator).
    double FootnoteRoom() const;
    // Places the column's footnotes and, once the text has ended, the
    // endnotes that find room after it.
    void PlaceNotes(CColumn& column, const std::vector<CLine>& lines, bool textEnded);

    CLayout& m_layout;
    CStory& m_story;
    int m_unitsPerInch;
    CParagraphCache& m_cache;
    Cursor m_at;
    std::vector<CColumn*> m_columns;
    std::vector<std::wstring> m_markers;  // per paragraph
    bool m_showNotes = false;
    double m_noteGap = 0;  // between the text and the notes, the separator in its middle
    std::vector<CNotePlacer::Note> m_footnotes;  // of the column being filled
    std::deque<const CGlyphNote*> m_endnotes;    // still waiting for room
    std::map<int, Kernel::CPtr<const CNoteAtts>> m_noteAtts;
};

} // namespace Story
