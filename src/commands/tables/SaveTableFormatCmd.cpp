#include "commands/tables/SaveTableFormatCmd.h"

#include "commands/CmdTransaction.h"
#include "commands/tables/ChangeTableFormatCmd.h"
#include "document/Selection.h"
#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableFormats.h"
#include "objects/tables/TableObject.h"
#include "platform/table/TableFormat.h"
#include "visitors/DrawObjectListVisitor.h"

SaveTableFormatCmd::SaveTableFormatCmd(KendrelDoc& document, Formats& toSave, std::vector<OCGuid>& toDelete)
    : m_document(document)
{
    m_toSave.swap(toSave);
    m_toDelete.swap(toDelete);
}

SaveTableFormatCmd::~SaveTableFormatCmd() = default;

void SaveTableFormatCmd::MoveTables(KendrelDoc& document, const OCGuid& from, const Table::TableFormat& to)
{
    DrawObjectListVisitor tables(TableObject::GetThisClass());
    tables.VisitDocument(&document);
    CmdTransaction transaction;
    transaction.Open(&document);
    for (DrawObject* object : tables.GetObjects()) {
        auto* table = static_cast<TableObject*>(object);
        const Table::TableFormat* format = table->GetTableFormat();
        if (!format || !format->MatchesGuid(from))
            continue;
        Selection selection(&document, table);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ChangeTableFormatCmd(&to)), selection);
    }
    transaction.Close();
}

void SaveTableFormatCmd::Do()
{
    TableFormats* formats = TableFormats::ForDocument(m_document);
    if (!formats)
        return;
    m_added.clear();
    m_previous.clear();
    for (const auto& format : m_toSave) {
        const Table::TableFormat* held = formats->GetByGuid(format->GetGuid());
        if (!held) {
            m_added.push_back(format->GetGuid());
            continue;
        }
        m_previous.push_back(held->Clone());
        MoveTables(m_document, held->GetGuid(), *format);
    }
    for (const OCGuid& guid : m_toDelete) {
        const Table::TableFormat* held = formats->GetByGuid(guid);
        const Table::TableFormat* fallback = held ? formats->GetDefaultFormat(held->IsCalendarFormat()) : nullptr;
        if (!held)
            continue;
        m_previous.push_back(held->Clone());
        if (fallback && !fallback->MatchesGuid(guid))
            MoveTables(m_document, guid, *fallback);
    }
    Redo();
}

void SaveTableFormatCmd::Redo()
{
    TableFormats* formats = TableFormats::ForDocument(m_document);
    if (!formats)
        return;
    for (const auto& format : m_toSave)
        formats->Replace(format->Clone());
    for (const OCGuid& guid : m_toDelete)
        if (const Table::TableFormat* held = formats->GetByGuid(guid))
            formats->Remove(held);
}

void SaveTableFormatCmd::Undo()
{
    TableFormats* formats = TableFormats::ForDocument(m_document);
    if (!formats)
        return;
    for (const auto& format : m_previous)
        formats->Replace(format->Clone());
    for (const OCGuid& guid : m_added)
        if (const Table::TableFormat* held = formats->GetByGuid(guid))
            formats->Remove(held);
}
