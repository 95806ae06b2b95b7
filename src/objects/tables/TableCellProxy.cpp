#include "objects/tables/TableCellProxy.h"

#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableFactory.h"
#include "objects/tables/TableLayout.h"
#include "objects/tables/TableObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <cstdio>

using Table::CCell;

VT_IMPLEMENT_SERIAL(TableCellProxy, CCell, VERSIONABLE_SCHEMA | 10)

namespace {

std::wstring Numbered(const wchar_t* format, const std::wstring& id, int a, int b = 0)
{
    wchar_t buffer[64];
    std::swprintf(buffer, 64, format, a, b);
    return id + buffer;
}

} // namespace

TableCellProxy::TableCellProxy(const TableCellProxy& other) : Table::CCell(other), HTMLAnnotationListOwner(other)
{
    if (auto* layout = dynamic_cast<TableLayout*>(GetLayout()))
        layout->SetCell(this);
}

TableCellProxy::~TableCellProxy() = default;

Kernel::CPtr<Table::CCell> TableCellProxy::Clone() const
{
    return Kernel::CPtr<Table::CCell>(new TableCellProxy(*this));
}

void TableCellProxy::Paste(const Table::CCell& source, unsigned what)
{
    Table::CCell::Paste(source, what);
    if (what & kPasteFragments)
        if (const auto* other = dynamic_cast<const TableCellProxy*>(&source))
            HTMLAnnotationListOwner::CopyFrom(*other);
}

TableObject* TableCellProxy::GetTableObject() const
{
    auto* table = dynamic_cast<CTableProxy*>(GetTable());
    return table ? dynamic_cast<TableObject*>(table->GetFrame()) : nullptr;
}

std::wstring TableCellProxy::TableId() const
{
    TableObject* object = GetTableObject();
    return object ? object->GetHtmlId() : std::wstring();
}

void TableCellProxy::GetDescription(std::wstring& text)
{
    text = Numbered(L" R%02d C%02d", L"Cell " + TableId(), GetY() + 1, GetX() + 1);
}

bool TableCellProxy::GetHtmlId(std::wstring& id)
{
    TableObject* object = GetTableObject();
    return object && object->GetHtmlId(id);
}

bool TableCellProxy::GetRowId(std::wstring& id)
{
    id = Numbered(L"_R%02d", TableId(), GetY() + 1);
    return true;
}

bool TableCellProxy::GetCellId(std::wstring& id)
{
    id = Numbered(L"_R%02dC%02d", TableId(), GetY() + 1, GetX() + 1);
    return true;
}

bool TableCellProxy::GetRowIndexText(std::wstring& text)
{
    text = std::to_wstring(GetY());
    return true;
}

bool TableCellProxy::GetColumnIndexText(std::wstring& text)
{
    text = std::to_wstring(GetX());
    return true;
}

bool TableCellProxy::GetFormHtmlId(std::wstring& id)
{
    TableObject* object = GetTableObject();
    return object && object->GetFormHtmlId(id);
}

CObject* TableCellProxy::GetOwnerObject()
{
    return GetTableObject();
}

Table::CFactory& TableCellProxy::GetLoadFactory() const
{
    return TableFactory::Get();
}

void TableCellProxy::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    Table::CCell::Serialize(ar);
    if (schema > 0)
        HTMLAnnotationListOwner::Serialize(ar);
    if (ar.IsLoading())
        if (auto* layout = dynamic_cast<TableLayout*>(GetLayout()))
            layout->SetCell(this);
}
