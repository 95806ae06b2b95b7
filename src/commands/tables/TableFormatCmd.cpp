#include "commands/tables/TableFormatCmd.h"

#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"

namespace {

std::unique_ptr<OrvelGDI::CFill> CloneFill(const OrvelGDI::CFill* fill)
{
    return fill ? fill->Clone() : nullptr;
}

} // namespace

TableFormatCmd::TableFormatCmd(const Table::CRange& range, const OrvelGDI::CFill* fill,
                               const OrvelGDI::CFill* transparency, Borders borders, bool apply)
    : m_range(range), m_setFill(true), m_fill(CloneFill(fill)), m_transparency(CloneFill(transparency)),
      m_borders(std::move(borders)), m_apply(apply)
{
}

TableFormatCmd::TableFormatCmd(const Table::CRange& range, const OrvelGDI::CFill* lineFill,
                               const OrvelGDI::CLineStyle* style, bool apply)
    : m_range(range), m_apply(apply)
{
    for (unsigned side : {Table::CTable::kBorderLeft, Table::CTable::kBorderTop, Table::CTable::kBorderRight,
                          Table::CTable::kBorderBottom, Table::CTable::kBorderInsideV, Table::CTable::kBorderInsideH})
        m_borders.emplace_back(side, Table::CCellBorder(lineFill, style));
}

TableFormatCmd::TableFormatCmd(const Table::CRange& range, const OrvelGDI::CFill* fill, bool apply)
    : m_range(range), m_setFill(true), m_fill(CloneFill(fill)), m_apply(apply)
{
}

Kernel::CPtr<TableFormatCmd> TableFormatCmd::ForHtmlText(bool html)
{
    Kernel::CPtr<TableFormatCmd> command(new TableFormatCmd);
    command->m_storyOption = html;
    return command;
}

TableFormatCmd::~TableFormatCmd() = default;

void TableFormatCmd::SwapStoryOption(TableObject& object)
{
    if (!m_storyOption)
        return;
    const bool previous = object.IsHtmlTable();
    object.SetHtmlTable(*m_storyOption);
    m_storyOption = previous;
    // The texts are laid out again under the other kind's rules.
    object.UncomposeText();
    object.Recompose();
}

void TableFormatCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    // Rows that grow when the texts become HTML text shrink back on undo.
    KeepPositions();
    Change();
}

void TableFormatCmd::Redo()
{
    ReplayKeepingPositions([this] { Change(); });
}

void TableFormatCmd::Undo()
{
    ReplayKeepingPositions([this] { Revert(); });
}

void TableFormatCmd::Change()
{
    TableObject* object = GetTableObject();
    if (!object)
        return;
    CTableProxy& table = *object->GetTable();
    if (m_range.IsEmpty())
        m_range = GetTableRange().IsEmpty() ? table.GetRange() : GetTableRange();
    m_attributes.emplace(*object, m_range, false, true, true, m_apply);
    NotifyViews(kHintBefore);
    if (m_setFill)
        table.SetFill(m_range, m_fill.get(), m_transparency.get());
    for (const auto& [side, border] : m_borders)
        table.SetBorder(m_range, side, border);
    SwapStoryOption(*object);
    object->Invalidate(TableObject::kGrowInvalidate);
    NotifyViews(kHintAfter);
}

void TableFormatCmd::Revert()
{
    TableObject* object = GetTableObject();
    if (!object || !m_attributes)
        return;
    NotifyViews(kHintBefore);
    m_attributes->Restore(*object);
    SwapStoryOption(*object);
    object->Invalidate(TableObject::kGrowInvalidate);
    NotifyViews(kHintAfter);
}
