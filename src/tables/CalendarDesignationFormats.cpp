#include "tables/CalendarDesignationFormats.h"

#include "platform/table/CCellBorder.h"

#include <algorithm>

std::vector<std::pair<std::wstring, int>> CalendarDesignationFormats::KindNames()
{
    const std::wstring text = L"Weekday heading,Weekday number,Weekday note,Saturday heading,Saturday number,"
                              L"Saturday note,Sunday heading,Sunday number,Sunday note";
    std::vector<std::pair<std::wstring, int>> names;
    size_t start = 0;
    int number = 1;
    while (start <= text.size()) {
        size_t end = text.find(L',', start);
        if (end == std::wstring::npos)
            end = text.size();
        if (end > start)
            names.emplace_back(text.substr(start, end - start), number++);
        start = end + 1;
    }
    return names;
}

void CalendarDesignationFormats::LoadFromFormat(const Table::TableFormat& format)
{
    m_formats.clear();
    m_map.clear();
    m_current = 0;
    for (const Table::CellFormat& cell : format.GetDesFormats())
        m_formats.push_back(std::make_unique<Table::CellFormat>(cell));
    for (const auto& [designation, index] : format.GetDesMap())
        m_map[designation] = index >= 0 && size_t(index) < m_formats.size() ? m_formats[size_t(index)].get() : nullptr;
    m_readOnly = format.IsProtected();
    Refresh();
}

const Table::CellFormat* CalendarDesignationFormats::GetFormatOf(int designation) const
{
    const auto it = m_map.find(designation);
    return it == m_map.end() ? nullptr : it->second;
}

bool CalendarDesignationFormats::WorkingHas(Part part) const
{
    int align = 0;
    switch (part) {
    case kFont: return m_working.GetGlyphAtts() || m_working.GetParaAtts() || m_working.GetVAlign(align);
    case kFill: return m_working.GetFill() != nullptr;
    case kBorder: return m_working.AnyBorders();
    }
    return false;
}

void CalendarDesignationFormats::Refresh()
{
    m_flags[kFont] = m_flags[kFill] = m_flags[kBorder] = false;
    m_working.Clear();
    if (m_current == 0)
        return;
    Table::CellFormat*& stored = m_map[m_current];
    if (!stored) {
        m_formats.push_back(std::make_unique<Table::CellFormat>());
        stored = m_formats.back().get();
    }
    if (stored->GetFill()) {
        m_flags[kFill] = true;
        m_working.SetFill(stored->GetFill());
    }
    int align = 0;
    if (stored->GetGlyphAtts()) {
        m_flags[kFont] = true;
        m_working.SetGlyphAtts(stored->GetGlyphAtts());
    }
    if (stored->GetParaAtts()) {
        m_flags[kFont] = true;
        m_working.SetParaAtts(stored->GetParaAtts());
    }
    if (stored->GetVAlign(align)) {
        m_flags[kFont] = true;
        m_working.SetVAlign(align);
    }
    for (int type : kBorderTypes)
        if (const Table::CCellBorder* border = stored->GetCellBorder(type); border && border->IsVisible()) {
            m_flags[kBorder] = true;
            m_working.SetCellBorder(type, *border);
        }
}

void CalendarDesignationFormats::Commit()
{
    if (m_current == 0)
        return;
    Table::CellFormat*& stored = m_map[m_current];
    if (!stored)
        return;
    stored->Clear();
    if (m_flags[kFill])
        stored->SetFill(m_working.GetFill());
    if (m_flags[kBorder])
        for (int type : kBorderTypes)
            if (const Table::CCellBorder* border = m_working.GetCellBorder(type))
                stored->SetCellBorder(type, *border);
    if (m_flags[kFont]) {
        if (m_working.GetGlyphAtts() && !m_working.GetGlyphAtts()->IsEmpty())
            stored->SetGlyphAtts(m_working.GetGlyphAtts());
        if (m_working.GetParaAtts() && !m_working.GetParaAtts()->IsEmpty())
            stored->SetParaAtts(m_working.GetParaAtts());
    }
    // The alignment is kept whatever the font box says.
    if (int align = 0; m_working.GetVAlign(align))
        stored->SetVAlign(align);
    if (!m_flags[kFont] && !m_flags[kFill] && !m_flags[kBorder]) {
        Table::CellFormat* dropped = stored;
        stored = nullptr;
        m_formats.erase(std::remove_if(m_formats.begin(), m_formats.end(),
                                       [&](const auto& format) { return format.get() == dropped; }),
                        m_formats.end());
    }
}

void CalendarDesignationFormats::Select(int designation)
{
    Commit();
    m_current = designation;
    Refresh();
}

void CalendarDesignationFormats::SaveToFormat(Table::TableFormat& format)
{
    Select(m_current);
    format.ClearDesFormats();
    std::map<const Table::CellFormat*, int> positions;
    int added = 0;
    for (const auto& cell : m_formats) {
        Table::CellFormat probe;
        // A format that carries nothing is no format of a kind.
        if (cell->IsEqual(probe))
            continue;
        format.AddDesFormat(*cell);
        positions[cell.get()] = added++;
    }
    for (const auto& [designation, cell] : m_map) {
        const auto it = cell ? positions.find(cell) : positions.end();
        format.SetFormatFromDesignation(designation, it == positions.end() ? -1 : it->second);
    }
}
