#include "platform/table/TableFormat.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/table/CTable.h"

namespace Table {

VT_IMPLEMENT_SERIAL(TableFormat, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

void SerializeGuid(CArchive& ar, OCGuid& guid)
{
    std::wstring text = guid.ToString();
    OCFF::Serialize(ar, text);
    if (!ar.IsStoring() && !GuidFromString(text, guid))
        ar.ThrowArchive(CArchiveException::genericException);
}

void SerializeFormats(CArchive& ar, std::vector<CellFormat>& formats)
{
    if (ar.IsStoring()) {
        ar.WriteCount(formats.size());
        for (CellFormat& format : formats)
            format.Serialize(ar);
        return;
    }
    formats.assign(ar.ReadCount(8), CellFormat());
    for (CellFormat& format : formats)
        format.Serialize(ar);
}

} // namespace

TableFormat::TableFormat() : m_guid(OCGuid::Create()) {}

TableFormat::TableFormat(std::wstring name) : m_name(std::move(name)), m_guid(OCGuid::Create()) {}

TableFormat::~TableFormat() = default;

Kernel::CPtr<TableFormat> TableFormat::CreateBasedOn(const std::wstring& name) const
{
    Kernel::CPtr<TableFormat> copy = Clone();
    copy->m_name = name;
    copy->m_guid = OCGuid::Create();
    copy->m_protected = false;
    return copy;
}

const CellFormat* TableFormat::FormatForCell(int x, int y, const CSize& size) const
{
    for (const CellRule& rule : m_rules)
        if (rule.Covers(x, y, size, m_borders))
            return static_cast<size_t>(rule.GetFormat()) < m_formats.size()
                       ? &m_formats[static_cast<size_t>(rule.GetFormat())]
                       : nullptr;
    return nullptr;
}

void TableFormat::ApplyTo(CTable& table) const
{
    const CSize size(table.GetLimX(), table.GetLimY());
    for (CCell* cell : table.GetCells()) {
        if (cell->IsBrokenInto())
            continue;
        const bool firstRow = cell->GetY() == 0;
        const bool firstColumn = cell->GetX() == 0;
        if (const CellFormat* format = FormatForCell(cell->GetX(), cell->GetY(), size))
            format->ApplyTo(*cell, firstRow, firstColumn);
        const auto des = m_desMap.find(cell->GetDesignation());
        if (des != m_desMap.end() && static_cast<size_t>(des->second) < m_desFormats.size())
            m_desFormats[static_cast<size_t>(des->second)].ApplyTo(*cell, firstRow, firstColumn);
    }
}

bool TableFormat::IsEqual(const TableFormat& other) const
{
    auto same = [](const std::vector<CellFormat>& a, const std::vector<CellFormat>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const CellFormat& x, const CellFormat& y) { return x.IsEqual(y); });
    };
    return m_name == other.m_name && m_comment == other.m_comment && m_guid == other.m_guid &&
           m_protected == other.m_protected && m_calendar == other.m_calendar &&
           m_optimalSize == other.m_optimalSize && m_borders == other.m_borders && m_rules == other.m_rules &&
           m_desMap == other.m_desMap && same(m_formats, other.m_formats) && same(m_desFormats, other.m_desFormats);
}

void TableFormat::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kSchema);
    OCFF::Serialize(ar, m_name);
    OCFF::Serialize(ar, m_comment);
    SerializeGuid(ar, m_guid);
    OCFF::SerializeAsBool(ar, m_protected);
    OCFF::SerializeAsBool(ar, m_calendar);
    OCFF::Serialize(ar, m_optimalSize.cx);
    OCFF::Serialize(ar, m_optimalSize.cy);
    OCFF::Serialize(ar, m_borders.left);
    OCFF::Serialize(ar, m_borders.top);
    OCFF::Serialize(ar, m_borders.right);
    OCFF::Serialize(ar, m_borders.bottom);
    SerializeFormats(ar, m_formats);
    SerializeFormats(ar, m_desFormats);
    if (ar.IsStoring()) {
        ar.WriteCount(m_rules.size());
        for (CellRule& rule : m_rules)
            rule.Serialize(ar);
        ar.WriteCount(m_desMap.size());
        for (auto [designation, index] : m_desMap)
            ar << designation << index;
        return;
    }
    m_rules.assign(ar.ReadCount(16), CellRule());
    for (CellRule& rule : m_rules)
        rule.Serialize(ar);
    m_desMap.clear();
    const uint64_t count = ar.ReadCount(8);
    for (uint64_t i = 0; i < count; ++i) {
        int designation = 0;
        int index = 0;
        ar >> designation >> index;
        m_desMap[designation] = index;
    }
}

} // namespace Table
