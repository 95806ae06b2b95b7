#include "objects/tables/TableCellAttribute.h"

#include "objects/tables/TableCellProxy.h"
#include "platform/story/CStory.h"
#include "platform/table/CCell.h"

TableCellAttribute::TableCellAttribute(const Table::CCell& cell, bool withText, bool withFragments, bool forceBorders)
    : m_margins(cell.GetMargin()), m_withText(withText), m_withFragments(withFragments), m_forceBorders(forceBorders)
{
    m_brushFill = cell.GetBrushFill() ? cell.GetBrushFill()->Clone() : nullptr;
    m_brushTransparency = cell.GetBrushTransparency() ? cell.GetBrushTransparency()->Clone() : nullptr;
    for (size_t i = 0; i < kSides.size(); ++i)
        m_borders[i] = cell.GetLocalBorder(kSides[i]);
    if (withText && cell.GetStory()) {
        m_glyphAtts = cell.GetStory()->GetGlyphAtts(0);
        m_paraAtts = cell.GetStory()->GetParaAtts(0);
    }
    if (withFragments)
        if (const auto* proxy = dynamic_cast<const TableCellProxy*>(&cell)) {
            m_fragments = std::make_unique<HTMLAnnotationListOwner>();
            m_fragments->CopyFrom(*proxy);
        }
}

TableCellAttribute::~TableCellAttribute() = default;

void TableCellAttribute::Apply(Table::CCell& cell) const
{
    cell.SetBrushFill(m_brushFill.get());
    cell.SetBrushTransparency(m_brushTransparency.get());
    for (size_t i = 0; i < kSides.size(); ++i) {
        const Table::CCellBorder& border = m_borders[i];
        const bool draws = border.GetFill() && !border.GetFill()->IsNone() && border.GetLineStyle() &&
                           !border.GetLineStyle()->IsNone();
        if (m_forceBorders || draws)
            cell.SetBorder(kSides[i], border);
    }
    cell.SetMargin(m_margins.left, m_margins.top, m_margins.right, m_margins.bottom);
    if (m_withText)
        if (Story::CStory* story = cell.GetStory()) {
            const size_t end = story->GetLength();
            if (m_paraAtts)
                story->ApplyDelta(0, end, *m_paraAtts);
            if (m_glyphAtts)
                story->ApplyDelta(0, end, *m_glyphAtts);
        }
    if (m_withFragments && m_fragments)
        if (auto* proxy = dynamic_cast<TableCellProxy*>(&cell))
            proxy->HTMLAnnotationListOwner::CopyFrom(*m_fragments);
}
