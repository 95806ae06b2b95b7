#pragma once
// Imposition of a document's pages on printer sheets: for every sheet, the
// spreads on it with their transforms onto the sheet, and the crop marks.
// Each Paginate or PaginateRange call rebuilds the sheets.
#include "document/core/Placement.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/CSize.h"
#include "platform/print/CCropMark.h"

#include <cstdint>
#include <vector>

class DocModel;
class IPrintQuestions;
class KendrelDoc;
class OCPrinter;
namespace OrvelGDI {
class CDocPrintInfoBase;
}

class BasePaginate {
public:
    using PlacementArray = std::vector<Placement>;
    using MarkArray = std::vector<OrvelUiGdi::CCropMark>;

    // The printer and settings must outlive the paginator; the document may be none.
    BasePaginate(OCPrinter& printer, KendrelDoc* document, OrvelGDI::CDocPrintInfoBase& settings,
                 IPrintQuestions* questions = nullptr);
    BasePaginate(const BasePaginate&) = delete;
    BasePaginate& operator=(const BasePaginate&) = delete;
    virtual ~BasePaginate() = default;

    // Unions of the sheet's marks' page-with-bleed areas and of everything
    // they cover; empty when the sheet has no marks.
    CRect GetSheetDataExtents(int sheet) const;
    CRect GetSheetMarkExtents(int sheet) const;
    const MarkArray* GetSheetCropMarks(int sheet) const;
    // The 1-based pages on a sheet.
    int GetSheetPageRange(int sheet, int& first, int& last) const;
    bool Fits() const { return m_fits; }
    // The sheets are laid out turned a quarter (landscape on portrait paper).
    bool IsRotated() const { return m_rotated; }
    const PlacementArray* GetSheetPlacements(int sheet) const;
    int GetSheetCount() const { return static_cast<int>(m_sheets.size()); }
    CSize GetPaperSize() const;
    // The first sheet showing the page's centre; -1.
    int FindSheetOfPage(int pageIndex) const;

    virtual int PaginateRange(const std::vector<int>& /*pages*/, bool /*grouped*/, bool /*records*/) { return 0; }
    // The number of page impressions laid out.
    virtual int Paginate(bool /*records*/) { return 0; }
    virtual int GetSheetGrid(int& rows, int& columns) const
    {
        rows = columns = 1;
        return 1;
    }
    virtual bool CanWorkAndTurn() const { return false; }
    virtual bool HasSeveralPerSheet() const { return false; }
    // 0 when nothing fits and strict is set.
    virtual int Fit(bool strict) = 0;

    // A list of page indices as printing reads it, the pages with no print
    // side skipped: the number of cells a grouped print needs, and the
    // print sides an ungrouped print visits (one page per side, in
    // first-seen order, starting over when a page repeats).
    static int GroupedCount(const DocModel* model, const std::vector<int>& pages);
    // The groups of a grouped print in order: a printable page and the pages
    // after it on the same print side while their indices rise.
    static std::vector<std::vector<int>> GroupPages(const DocModel* model, const std::vector<int>& pages);
    static std::vector<int> CompactedList(const DocModel* model, const std::vector<int>& pages);

protected:
    // The page at the origin, grown by the bleed when it is on.
    CRect PageRectWithBleed() const;
    CRect PageRect() const { return CRect(0, 0, m_pageWidth, m_pageHeight); }
    // The crop-mark edges of a cell on the edge of the grid or of the last item.
    uint16_t EdgeSet(int sheet, int column, int row, int items, int columns, int rows) const;
    // Asks once per settings object; false without anyone to ask.
    bool Ask(int messageId);
    void ClearSheets();
    void AddSheet(PlacementArray placements, MarkArray marks, bool keepPlacements);

    OCPrinter& m_printer;
    KendrelDoc* m_document;
    DocModel* m_model;
    OrvelGDI::CDocPrintInfoBase& m_settings;
    IPrintQuestions* m_questions;
    int32_t m_pageWidth = 0;
    int32_t m_pageHeight = 0;
    bool m_fits = true;
    bool m_rotated = false;
    std::vector<PlacementArray> m_sheets;
    std::vector<MarkArray> m_marks;
};
