#include "document/print/BasePaginate.h"

#include "document/DocModel.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/print/IPrintQuestions.h"
#include "platform/print/CDocPrintInfoBase.h"
#include "platform/print/OCPrinter.h"

#include <algorithm>
#include <map>
#include <utility>

BasePaginate::BasePaginate(OCPrinter& printer, KendrelDoc* document, OrvelGDI::CDocPrintInfoBase& settings,
                           IPrintQuestions* questions)
    : m_printer(printer), m_document(document),
      m_model(document ? dynamic_cast<DocModel*>(document->GetDocModel()) : nullptr), m_settings(settings),
      m_questions(questions)
{
    if (m_model) {
        CSize size;
        m_model->GetPageSize(size);
        if (m_model->IsLandscape())
            std::swap(size.cx, size.cy);
        m_pageWidth = size.cx;
        m_pageHeight = size.cy;
    }
}

CRect BasePaginate::GetSheetDataExtents(int sheet) const
{
    CRect all;
    if (const MarkArray* marks = GetSheetCropMarks(sheet))
        for (const auto& mark : *marks)
            all |= mark.DataExtents();
    return all;
}

CRect BasePaginate::GetSheetMarkExtents(int sheet) const
{
    CRect all;
    if (const MarkArray* marks = GetSheetCropMarks(sheet))
        for (const auto& mark : *marks)
            all |= mark.Extents();
    return all;
}

const BasePaginate::MarkArray* BasePaginate::GetSheetCropMarks(int sheet) const
{
    return sheet >= 0 && sheet < static_cast<int>(m_marks.size()) ? &m_marks[sheet] : nullptr;
}

const BasePaginate::PlacementArray* BasePaginate::GetSheetPlacements(int sheet) const
{
    return sheet >= 0 && sheet < GetSheetCount() ? &m_sheets[sheet] : nullptr;
}

int BasePaginate::GetSheetPageRange(int sheet, int& first, int& last) const
{
    first = last = sheet + 1;
    const PlacementArray* placements = GetSheetPlacements(sheet);
    if (!m_model || !placements)
        return first;
    if (placements->empty()) {
        first = last = 0;
        return first;
    }
    auto spreadOf = [](const Placement& p) { return p.GetSpread() ? p.GetSpread()->GetSpreadObject() : nullptr; };
    first = last = 1 + m_model->GetFirstPageOfSpread(spreadOf(placements->front()));
    if (placements->size() > 1)
        last = 1 + m_model->GetLastPageOfSpread(spreadOf(placements->back()));
    return first;
}

CSize BasePaginate::GetPaperSize() const
{
    return m_printer.GetPaperSize();
}

int BasePaginate::FindSheetOfPage(int pageIndex) const
{
    int pos = 0;
    Spread* spread = m_model ? m_model->GetSpreadOfPage(pageIndex, &pos) : nullptr;
    if (!spread)
        return -1;
    const CPoint centre = spread->GetPageRect(pos).CenterPoint();
    for (int s = 0; s < GetSheetCount(); ++s)
        for (const Placement& p : m_sheets[s])
            if (p.GetSpread() && p.GetSpread()->GetSpreadObject() == spread && p.GetRect().PtInRect(centre))
                return s;
    return -1;
}

CRect BasePaginate::PageRectWithBleed() const
{
    CRect r = PageRect();
    if (m_settings.GetBleedOn())
        r.InflateRect(m_settings.GetBleed(), m_settings.GetBleed());
    return r;
}

uint16_t BasePaginate::EdgeSet(int sheet, int column, int row, int items, int columns, int rows) const
{
    if (!m_settings.CropOnEdge())
        return m_settings.CropOnAll() ? OrvelUiGdi::CCropMark::kAll : 0;
    uint16_t edges = row == 0 ? OrvelUiGdi::CCropMark::kTop : 0;
    if (row == rows - 1 || row == (items - columns * rows * sheet - 1) / columns)
        edges |= OrvelUiGdi::CCropMark::kBottom;
    if (column == 0)
        edges |= OrvelUiGdi::CCropMark::kLeft;
    if (column == columns - 1)
        edges |= OrvelUiGdi::CCropMark::kRight;
    return edges;
}

bool BasePaginate::Ask(int messageId)
{
    const bool yes = m_questions && m_questions->AskYesNo(messageId);
    m_settings.SetBestFit(yes);
    m_settings.SetAskedBestFit(true);
    return yes;
}

void BasePaginate::ClearSheets()
{
    m_sheets.clear();
    m_marks.clear();
}

void BasePaginate::AddSheet(PlacementArray placements, MarkArray marks, bool keepPlacements)
{
    if (keepPlacements)
        m_sheets.push_back(std::move(placements));
    if (!marks.empty())
        m_marks.push_back(std::move(marks));
}

int BasePaginate::GroupedCount(const DocModel* model, const std::vector<int>& pages)
{
    return static_cast<int>(GroupPages(model, pages).size());
}

std::vector<std::vector<int>> BasePaginate::GroupPages(const DocModel* model, const std::vector<int>& pages)
{
    std::vector<std::vector<int>> groups;
    int position = -1;
    for (int page : pages) {
        const int side = model ? model->GetDisplayPagePosition(page) : -1;
        if (side == -1)
            continue;
        if (groups.empty() || side != position || page <= groups.back().back())
            groups.emplace_back();
        groups.back().push_back(page);
        position = side;
    }
    return groups;
}

std::vector<int> BasePaginate::CompactedList(const DocModel* model, const std::vector<int>& pages)
{
    std::map<int, int> seen; // page index to the print side it was last seen with
    std::vector<int> sides;
    for (int page : pages) {
        const int position = model ? model->GetDisplayPagePosition(page) : -1;
        if (position == -1)
            continue;
        if (!seen.contains(page)) {
            const bool held = std::any_of(seen.begin(), seen.end(), [&](const auto& e) { return e.second == position; });
            if (!held)
                sides.push_back(position);
            seen[page] = position;
        } else {
            std::erase_if(seen, [&](const auto& e) { return e.second == position; });
            seen[page] = position;
            sides.push_back(position);
        }
    }
    return sides;
}
