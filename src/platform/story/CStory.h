#pragma once
// A story of the text engine: one flow of text (a frame chain's text, an
// artistic or path text, a table cell, a note). It holds the text, the glyph
// attributes of the text in runs, the paragraph attributes of each paragraph
// (both as changes from the style sheet's defaults), the layouts that show
// it, and the style sheet its style names come from. Shared by reference
// count.
//
// A paragraph ends at kParagraphEnd; text handed in with "\r\n" or "\r" ends
// its paragraphs the same way. Positions are offsets into the text.
//
// Attribute objects the story holds are never changed in place: a change
// makes new ones, so objects handed out earlier keep their values.

#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/CGlyphPlaceHolder.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CLayout.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStyleSheet.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Story {

class CAnchorPos;
class CGlyphNote;
class CParagraphCache;
class CRoot;

class CStory : public CObject, public Kernel::CRefCount, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CStory)
public:
    // Version of the record this class writes.
    static constexpr int kSchema = 3;
    static constexpr wchar_t kParagraphEnd = L'\n';

    // Glyphs from `start` to the next run's start (or the end) carry `atts`.
    struct GlyphRun {
        size_t start;
        Kernel::CPtr<const CGlyphAttsDelta> atts;
    };
    // A paragraph starts at 0 or just after a paragraph end.
    struct Paragraph {
        size_t start;
        Kernel::CPtr<const CParaAttsDelta> atts;
    };

    // A piece of a story with its attributes, to put back or copy: run
    // starts are relative to the piece, paragraph changes are those of the
    // paragraphs that start inside it.
    struct Fragment {
        std::wstring text;
        std::vector<GlyphRun> runs;
        std::vector<Kernel::CPtr<const CParaAttsDelta>> paraAtts;
        // The change of the paragraph the piece starts in.
        Kernel::CPtr<const CParaAttsDelta> firstParaAtts;
        // Objects standing in the piece's text, by offset in it.
        std::vector<std::pair<size_t, Kernel::CPtr<CGlyphPlaceHolder>>> objects;
    };
    // The attributes of every glyph run and paragraph, to restore over the same text.
    struct AttsState {
        std::vector<GlyphRun> runs;
        std::vector<Kernel::CPtr<const CParaAttsDelta>> paraAtts;
    };

    // Empty: one paragraph, no attribute changes.
    CStory();
    ~CStory() override;
    CStory(const CStory&) = delete;
    CStory& operator=(const CStory&) = delete;

    // A new story of this class with this one's text, attributes and style
    // sheet, in no layout and no root.
    virtual Kernel::CPtr<CStory> Clone() const;

    const std::wstring& GetText() const { return m_text; }
    // Changes whenever the text does (attribute changes leave it); unique
    // across stories, so a story made later never repeats an earlier one's.
    uint64_t GetTextStamp() const { return m_textStamp; }
    size_t GetLength() const { return m_text.size(); }

    // Replaces the whole text; the new text takes the attributes that the
    // story started with.
    void SetText(std::wstring_view text);
    // Inserted text takes the attributes of the glyph before it (at 0, of the
    // first glyph) and of the paragraph it lands in; paragraphs it starts
    // take that paragraph's too. False (nothing changes) past the end.
    bool InsertText(size_t pos, std::wstring_view text);
    // Removes [from, to); paragraphs joined keep the first one's attributes.
    // False (nothing changes) for a reversed range or one past the end.
    bool DeleteText(size_t from, size_t to);

    // Lays the change over the glyphs [from, to). An empty range is taken
    // only on an empty story, where it changes what new text will carry.
    bool ApplyDelta(size_t from, size_t to, const CGlyphAttsDelta& change);
    // Lays the change over each paragraph from the one holding `from` to the
    // one holding the range's last glyph.
    bool ApplyDelta(size_t from, size_t to, const CParaAttsDelta& change);

    // Puts an object in as one character at pos; false past the end.
    bool InsertPlaceHolder(size_t pos, CGlyphPlaceHolder* object);
    // The object standing at the offset; null for any other character.
    CGlyphPlaceHolder* GetPlaceHolder(size_t offset) const;
    const std::map<size_t, Kernel::CPtr<CGlyphPlaceHolder>>& GetPlaceHolders() const { return m_objects; }

    // [from, to) with its attributes; an empty piece for a bad range.
    Fragment Copy(size_t from, size_t to) const;
    // Puts a piece in at pos with the attributes it carries; false past the
    // end. The paragraph it lands in keeps its own attributes, unless the
    // piece lands at a paragraph's start and ends whole paragraphs.
    bool Insert(size_t pos, const Fragment& piece);
    // A story holding just the piece (in no root), its first paragraph with
    // the piece's first paragraph's attributes.
    static Kernel::CPtr<CStory> FromFragment(const Fragment& piece);
    AttsState GetAttsState() const;
    // False (nothing changes) when the state does not fit the text.
    bool RestoreAttsState(const AttsState& state);

    // The paragraph holding an offset (the last one past the end).
    size_t ParagraphIndex(size_t pos) const;
    // The story's place in its root, -1 when in none.
    int GetIndex() const;

    // Shaped paragraphs kept for composition.
    CParagraphCache& GetParagraphCache() const;

    // The attributes at a position; at or past the end, those of the last
    // glyph and paragraph. Never null.
    Kernel::CPtr<const CGlyphAttsDelta> GetGlyphAtts(size_t pos) const;
    Kernel::CPtr<const CParaAttsDelta> GetParaAtts(size_t pos) const;
    // In text order; the first run starts at 0 and neighbours never carry
    // equal attributes.
    const std::vector<GlyphRun>& GetGlyphRuns() const { return m_runs; }
    const std::vector<Paragraph>& GetParagraphs() const { return m_paragraphs; }

    // Layouts in order. A layout belongs to one story at a time: appending
    // one that has a story fails.
    bool AppendLayout(CLayout* layout);
    bool RemoveLayout(CLayout* layout);
    size_t GetLayoutCount() const { return m_layouts.size(); }
    CLayout* GetLayout(size_t index) const { return index < m_layouts.size() ? m_layouts[index].get() : nullptr; }
    CLayout* GetFirstLayout() const { return GetLayout(0); }

    // The note whose body this story is; null for any other story.
    CGlyphNote* GetNoteGlyph() const { return m_noteGlyph; }
    bool IsNote() const { return m_noteGlyph != nullptr; }
    void SetNoteGlyph(CGlyphNote* note) { m_noteGlyph = note; }

    // The root the story is in; null when in none.
    CRoot* GetRoot() const { return m_root; }
    // Takes the story out of its root; false when it is in none.
    bool RemoveFromRoot();

    // Null until set (a root gives its stories its own); not part of the
    // story's record (the root stores it).
    CStyleSheet* GetStyleSheet() const { return m_styleSheet.get(); }
    void SetStyleSheet(CStyleSheet* sheet) { m_styleSheet.reset(sheet); }

    // The direction text runs in: kLeftToRight or kRightToLeft.
    enum Direction { kLeftToRight = 0, kRightToLeft = 1 };
    Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction direction) { m_direction = direction; }

    // Same text, attributes and direction.
    bool IsEqual(const CStory& other) const;

    // Own version, the text, the glyph runs (start and change each), the
    // change of each paragraph, then the direction (from version 2; older
    // records read as left to right). A record of an unknown version, or whose
    // runs or paragraphs do not fit its text, throws CArchiveException and
    // leaves the story as it was.
    void Serialize(CArchive& ar) override;
    // A "Text" child holding the text, one "Run" child per glyph run with
    // "Start" and the change's keys, one "Para" child per paragraph, and
    // "Direction" when right to left.
    bool GetProperties(IClassProperty* node) const override;
    // False, leaving the story, when the runs or paragraphs do not fit the
    // text; missing runs or paragraphs read as carrying no change.
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

private:
    friend class CRoot;
    using ParaAtts = Kernel::CPtr<const CParaAttsDelta>;
    // Takes the content when the runs and paragraph changes fit the text.
    bool Adopt(std::wstring text, std::vector<GlyphRun> runs, std::vector<ParaAtts> paraAtts);
    size_t RunIndex(size_t pos) const;
    static uint64_t NextTextStamp();
    // Every layout must compose again: text from `from` to `toBefore`
    // (offsets before the edit) changed and the text after it moved by `delta`.
    void Changed(size_t from, size_t toBefore, long delta);
    friend class CAnchorPos;
    // Makes a run start at `pos` (inside the text).
    void SplitRunAt(size_t pos);
    void JoinEqualRuns();

    std::wstring m_text;
    std::vector<GlyphRun> m_runs;
    std::vector<Paragraph> m_paragraphs;
    uint64_t m_textStamp = NextTextStamp();
    std::vector<Kernel::CPtr<CLayout>> m_layouts;
    Kernel::CPtr<CStyleSheet> m_styleSheet;
    CRoot* m_root = nullptr;
    Direction m_direction = kLeftToRight;
    CGlyphNote* m_noteGlyph = nullptr;
    std::vector<CAnchorPos*> m_anchors;  // not owned: each anchor takes itself out
    // Objects in the text, by offset (kept in step with edits).
    std::map<size_t, Kernel::CPtr<CGlyphPlaceHolder>> m_objects;
    // Moves the objects' offsets as an edit moves text: [from, to) removed, n inserted at from.
    void MoveObjects(size_t from, size_t to, size_t inserted);
    mutable std::unique_ptr<CParagraphCache> m_cache;
};

} // namespace Story
