#include "objects/tables/TableLayout.h"

#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableCellProxy.h"
#include "objects/tables/TableObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(TableLayout, BaseLayout, VERSIONABLE_SCHEMA | 10)

TableObject* TableLayout::GetTableObject() const
{
    return m_cell ? m_cell->GetTableObject() : nullptr;
}

Kernel::CPtr<Story::CLayout> TableLayout::BaseClone() const
{
    Kernel::CPtr<TableLayout> copy(new TableLayout);
    for (int option = 0; option < Story::CLayout::kOptionCount; ++option)
        copy->Set(option, Get(option));
    copy->SetIsArtistic(IsArtistic());
    return copy;
}

void TableLayout::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 1 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    // Old records named the table here; the link is made again on load.
    auto dropReference = [&] { ar.ReadReference(); };
    if (schema >= 2) {
        if (ar.IsStoring())
            ar.WriteObject(nullptr);
        else
            dropReference();
    }
    BaseLayout::Serialize(ar);
    if (schema == 1 && ar.IsLoading())
        dropReference();
}

void TableLayout::OnComposed(const std::vector<Story::CColumn*>& columns)
{
    BaseLayout::OnComposed(columns);
    TableObject* object = GetTableObject();
    // The overflow column takes text that found no room: it grows nothing.
    if (!object || columns.empty() || (GetColumnCount() > 0 && columns.front() != GetFirstColumn()))
        return;
    object->OnCellComposed(this);
    if (object->HasLayerEffects())
        object->ScheduleEffectUpdate(kEffectDelay, false);
}

void TableLayout::OnUncompose(const std::vector<Story::CColumn*>& columns)
{
    if (TableObject* object = GetTableObject(); object && object->HasLayerEffects())
        object->ScheduleEffectUpdate(kEffectDelay, false);
    BaseLayout::OnUncompose(columns);
}
