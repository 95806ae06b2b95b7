#include "platform/table/TableFormats.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/table/CCell.h"

#include <algorithm>

namespace Table {

namespace {

OCGuid FixedGuid(const wchar_t* text)
{
    OCGuid guid;
    GuidFromString(text, guid);
    return guid;
}

// A thin grey grid with the first row shaded: a header row over a plain body.
Kernel::CPtr<TableFormat> MakeGridFormat(const OCGuid& guid, const wchar_t* name, bool calendar)
{
    Kernel::CPtr<TableFormat> format(new TableFormat(name));
    format->SetGuid(guid);
    format->SetProtected(true);
    format->SetCalendarFormat(calendar);
    const OrvelGDI::CFillSolid line(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(96, 96, 96)));
    const OrvelGDI::CLineStyleSolid thin(1000);
    const CCellBorder border(&line, &thin);
    CellFormat body(L"Body");
    for (int type : {CellFormat::kTop, CellFormat::kLeft, CellFormat::kBottom, CellFormat::kRight,
                     CellFormat::kInsideH, CellFormat::kInsideV})
        body.SetCellBorder(type, border);
    CellFormat header = body;
    header.SetName(L"Header");
    const OrvelGDI::CFillSolid shade(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(220, 224, 232)));
    header.SetFill(&shade);
    format->AddCellFormat(header);
    format->AddCellFormat(body);
    format->SetOptimalSize(CSize(3, 3));
    format->SetBorders(CRect(0, 1, 0, 0));
    CellRule top(1, 0, 1, 1);
    top.SetFormat(0);
    CellRule rest(1, 0, 2, 0);
    rest.SetFormat(1);
    format->AddRule(top);
    format->AddRule(rest);
    return format;
}

} // namespace

OCGuid TableFormats::GetInitialTableGuid()
{
    return FixedGuid(L"{6B1E2C40-3A51-4C1D-9E3B-0A7F2D5C9E01}");
}

OCGuid TableFormats::GetInitialCalendarGuid()
{
    return FixedGuid(L"{6B1E2C40-3A51-4C1D-9E3B-0A7F2D5C9E02}");
}

void TableFormats::Init()
{
    Replace(MakeGridFormat(GetInitialTableGuid(), L"Grid", false));
    Replace(MakeGridFormat(GetInitialCalendarGuid(), L"Calendar Grid", true));
}

TableFormat* TableFormats::GetByGuid(const OCGuid& guid) const
{
    for (const auto& format : m_formats)
        if (format->MatchesGuid(guid))
            return format.get();
    return nullptr;
}

TableFormat* TableFormats::GetDefaultFormat(bool calendar) const
{
    for (const auto& format : m_formats)
        if (format->IsCalendarFormat() == calendar)
            return format.get();
    return nullptr;
}

void TableFormats::Replace(Kernel::CPtr<TableFormat> format)
{
    if (!format)
        return;
    for (auto& held : m_formats)
        if (held->MatchesGuid(format->GetGuid())) {
            held = format;
            return;
        }
    m_formats.push_back(format);
}

bool TableFormats::Remove(const TableFormat* format)
{
    const auto it = std::find_if(m_formats.begin(), m_formats.end(), [&](const auto& f) { return f.get() == format; });
    if (it == m_formats.end())
        return false;
    m_formats.erase(it);
    return true;
}

void TableFormats::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_formats.size());
        for (const auto& format : m_formats)
            ar.WriteObject(format.get());
        return;
    }
    List read;
    const uint64_t count = ar.ReadCount(16);
    for (uint64_t i = 0; i < count; ++i) {
        Kernel::CPtr<TableFormat> format(static_cast<TableFormat*>(ar.ReadNewObject(TableFormat::GetThisClass())));
        if (!format)
            ar.ThrowArchive(CArchiveException::genericException);
        read.push_back(format);
    }
    m_formats.swap(read);
}

} // namespace Table
