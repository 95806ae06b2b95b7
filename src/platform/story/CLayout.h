#pragma once
// A layout of the text engine: binds a story to the columns its text flows
// into, in order, and carries the layout's numbered options. Layouts of the
// program (frames, artistic and path text, charts) derive from it and hear
// of composition through the callbacks. Shared by reference count; the story
// holds its layouts, a layout only points back.

#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/story/CColumn.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Story {

class CRoot;
class CStory;

class CLayout : public CObject, public Kernel::CRefCount, public virtual IPropHandler {
    VT_DECLARE_DYNCREATE(CLayout)
public:
    // Options are numbered 0 to kOptionCount - 1.
    static constexpr int kOptionCount = 32;
    static constexpr int kSchema = 1;

    CLayout() = default;
    ~CLayout() override = default;
    CLayout(const CLayout&) = delete;
    CLayout& operator=(const CLayout&) = delete;

    // The story the layout belongs to; null until a story appends it.
    CStory* GetStory() const { return m_story; }
    CRoot* GetRoot() const;

    // Options the engine itself reads: fields show what they are instead of
    // what they give, index marks show, variables show their names.
    static constexpr int kShowFieldDescription = 5;
    static constexpr int kShowIndex = 6;
    static constexpr int kShowVariable = 7;
    // The layout places notes itself: footnotes at the foot of the column
    // their reference stands in, endnotes after the end of the text.
    static constexpr int kShowNotes = 8;
    // Formatting marks show: paragraph ends, line breaks, spaces and tabs.
    static constexpr int kShowMarks = 9;
    // Floating objects are not placed: each shows at its anchor instead.
    static constexpr int kHideFloating = 12;

    // False (and nothing changes) for an option outside the range.
    bool Set(int option, bool on);
    bool Get(int option) const;
    bool IsShowFieldDescription() const { return Get(kShowFieldDescription); }
    bool IsShowIndex() const { return Get(kShowIndex); }
    bool IsShowVariable() const { return Get(kShowVariable); }
    bool IsShowMarks() const { return Get(kShowMarks); }
    bool IsShowNotes() const { return Get(kShowNotes); }
    bool IsArtistic() const { return m_artistic; }
    void SetIsArtistic(bool artistic) { m_artistic = artistic; }

    // What the text is composed for: 1, the editing mode every new layout
    // starts in, or another mode the host gives (the document's mode).
    // A change lays the text out again; the host sets it again after a
    // load, so it is not part of the record.
    static constexpr int kEditingTarget = 1;
    int GetComposeTarget() const { return m_composeTarget; }
    void SetComposeTarget(int target);

    // Columns in flow order; a column may be in one layout once.
    bool AppendColumn(CColumn* column);
    // At an index (clamped to the end); frames put theirs after the columns
    // of the frame before them.
    bool InsertColumn(size_t index, CColumn* column);
    bool RemoveColumn(CColumn* column);
    size_t GetColumnCount() const { return m_columns.size(); }
    CColumn* GetColumn(size_t index) const { return index < m_columns.size() ? m_columns[index].get() : nullptr; }
    CColumn* GetFirstColumn() const { return GetColumn(0); }
    // -1 when the column is not in the layout.
    int IndexOfColumn(const CColumn* column) const;

    // Composition: valid until the story changes (the story reports its
    // edits: NoteEdit) or the host moves a column or changes a wrap shape
    // (Invalidate). Compose then flows the text again from the column where
    // the first edited paragraph starts, and stops at the first column
    // whose text is as before but moved; after Invalidate, from the first
    // column.
    bool IsValid() const { return m_valid; }
    void Invalidate()
    {
        m_valid = false;
        m_full = true;
    }
    // Text from `from` to `toBefore` (offsets before the edit) changed and
    // what follows moved by `delta`.
    void NoteEdit(size_t from, size_t toBefore, long delta);
    void Compose();
    // Empties every column and tells the host.
    void Uncompose();
    // Text was left over when the columns were full.
    bool IsOverflowing() const { return m_overflow; }
    // The story offset up to which text found a place.
    size_t GetComposedEnd() const { return m_composedEnd; }

    // Own version, the options and the artistic flag (columns belong to
    // their frames and are not part of it). An unknown version throws
    // CArchiveException.
    void Serialize(CArchive& ar) override;
    // "Options" and "Artistic".
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }
    // Same class, options and artistic flag.
    virtual bool IsEqual(const CLayout& other) const;
    // A new layout of this class with this one's options, in no story and without columns.
    virtual Kernel::CPtr<CLayout> BaseClone() const;

    // Called by composition, in this order: for each column as it starts
    // and finishes, then once with every column composed.
    // What fields ask of the column their text lands in: the number of its
    // page, information about the object that shows it or about its page
    // (the field's kind says which). False when the column cannot tell;
    // this layout tells only a page number the column was given.
    enum ColumnInfo { kPageNumberInfo, kObjectInfo, kPageInfo };
    virtual bool GetColumnInfo(const CColumn& column, ColumnInfo what, int kind, std::wstring& text) const;
    virtual void OnStartColumn(CColumn& column) { (void)column; }
    virtual void OnFinishColumn(CColumn& column) { (void)column; }
    virtual void OnComposed(const std::vector<CColumn*>& columns) { (void)columns; }
    virtual void OnUncompose(const std::vector<CColumn*>& columns) { (void)columns; }
    // The areas around a column that floating objects are placed against,
    // in the column's space: the frame that shows it, the page's margins and
    // the page; and whether the column lies on the left-hand page of facing
    // pages. False (the areas untouched) when the layout cannot tell, as
    // this one cannot.
    struct PageAreas {
        CRect frame;
        CRect pageMargin;
        CRect page;
        bool leftPage = false;
    };
    virtual bool GetPageAreas(const CColumn& column, PageAreas& areas) const
    {
        (void)column, (void)areas;
        return false;
    }
    // A wrap shape of another column as the target column sees it; null when
    // it does not apply there. By default shapes apply in their own column only.
    virtual Kernel::CPtr<const CWrapShape> GetConvertedWrapShape(const CColumn& target, const CColumn& source,
                                                                 const CWrapShape& shape) const;

private:
    friend class CStory;
    friend class CComposer;
    CStory* m_story = nullptr;
    uint32_t m_options = 0;
    bool m_artistic = false;
    int m_composeTarget = kEditingTarget;
    bool m_valid = false;
    bool m_full = true;
    // The edits since the last composition, as NoteEdit gives them; the
    // end is unknown (no early stop) once edits pile up.
    size_t m_editFrom = 0;
    size_t m_editTo = 0;
    long m_editDelta = 0;
    size_t m_paragraphCount = 0;
    uint64_t m_sheetVersion = 0;
    bool m_overflow = false;
    size_t m_composedEnd = 0;
    // The list markers of the story's paragraphs as last composed.
    std::vector<std::wstring> m_listMarkers;
    std::vector<Kernel::CPtr<CColumn>> m_columns;
};

} // namespace Story
