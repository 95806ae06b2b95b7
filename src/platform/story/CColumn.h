#pragma once
// One column of the text engine: the area of a page that a layout flows text
// into. An artistic column (artistic text) has no area of its own but an
// origin. Shared by reference count.
//
// Composition places lines in the column (never stored: a loaded column is
// composed again). Wrap shapes set by the host narrow the lines.

#include "platform/classlib/CObject.h"
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/story/CLine.h"
#include "platform/story/CNotePlacer.h"
#include "platform/story/CWrapShape.h"

#include <vector>

namespace Story {

class CColumn : public CObject, public Kernel::CRefCount, public virtual IPropHandler {
    VT_DECLARE_DYNCREATE(CColumn)
public:
    // Version of the column record this class writes.
    static constexpr int kSchema = 1;

    CColumn() = default;
    CColumn(const CColumn& other);
    CColumn& operator=(const CColumn& other);

    // A new column of this column's class with its state.
    virtual Kernel::CPtr<CColumn> Clone() const { return Kernel::CPtr<CColumn>(new CColumn(*this)); }

    const CRect& GetArea() const { return m_area; }
    void SetArea(const CRect& area) { m_area = area; }
    bool IsArtistic() const { return m_artistic; }
    void SetArtistic(bool artistic) { m_artistic = artistic; }
    CPoint GetArtisticOrigin() const { return m_origin; }
    void SetArtisticOrigin(CPoint origin) { m_origin = origin; }
    // 1-based number of the page the column lies on, 0 when unknown.
    int GetPageNumber() const { return m_pageNumber; }
    void SetPageNumber(int page) { m_pageNumber = page; }

    bool IsEqual(const CColumn& other) const;
    // A column that shows notes (footnotes placed in a frame) rather than body text.
    bool IsNote() const { return m_note; }
    void SetNote(bool note) { m_note = note; }

    // The notes composition placed in the column; null when it holds none.
    const CNotePlacer* GetNotePlacer() const { return m_notePlacer.get(); }
    void SetNotePlacer(const CNotePlacer* placer) { m_notePlacer.reset(placer); }

    // Shapes the column's text flows around, in the column's space.
    void AddWrapShape(const CWrapShape* shape);
    bool RemoveWrapShape(const CWrapShape* shape);
    void ClearWrapShapes() { m_wrapShapes.clear(); }
    const std::vector<Kernel::CPtr<const CWrapShape>>& GetWrapShapes() const { return m_wrapShapes; }
    // Moves a box (its left edge; top, bottom and width fixed) along the
    // direction (1 right, -1 left) past every shape it meets until it meets
    // none; false when it then leaves [boundLeft, boundRight].
    static bool TryFitWrapShape(const std::vector<Kernel::CPtr<const CWrapShape>>& shapes, double& left, double width,
                                double top, double bottom, double boundLeft, double boundRight, int direction);

    // The composed lines, top to bottom; empty when uncomposed.
    const std::vector<CLine>& GetLines() const { return m_lines; }
    void SetLines(std::vector<CLine> lines, size_t start, size_t end);
    void Uncompose();
    // Moves the composed lines' offsets after an edit before them.
    void ShiftOffsets(long delta, long paragraphDelta);
    // Story offsets the column shows: [start, end).
    size_t GetStart() const { return m_start; }
    size_t GetEnd() const { return m_end; }

    // Own version, then the area, the artistic flag and origin and the page
    // number. An unknown version throws CArchiveException.
    void Serialize(CArchive& ar) override;
    // "Area", "Artistic", "Origin", "Page".
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

private:
    CRect m_area;
    bool m_artistic = false;
    CPoint m_origin;
    int m_pageNumber = 0;
    bool m_note = false;
    std::vector<Kernel::CPtr<const CWrapShape>> m_wrapShapes;
    std::vector<CLine> m_lines;
    Kernel::CPtr<const CNotePlacer> m_notePlacer;
    size_t m_start = 0;
    size_t m_end = 0;
};

} // namespace Story
