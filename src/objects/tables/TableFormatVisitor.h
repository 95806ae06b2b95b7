#pragma once
// The table formats a document's tables use, each once: what the document's
// save writes beside the formats it holds.
#include "platform/table/TableFormats.h"
#include "visitors/Visitor.h"

class TableFormatVisitor : public Visitor {
public:
    TableFormatVisitor() : Visitor(0, true) {}

    // Copies of the formats met, in walk order.
    const Table::TableFormats& GetFormats() const { return m_formats; }

    int VisitTableObject(Visited<TableObject> table) override;

private:
    Table::TableFormats m_formats;
};
