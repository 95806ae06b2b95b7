#include "tables/CalendarFieldSelector.h"

#include "platform/story/CStory.h"
#include "platform/table/CCell.h"
#include "tables/GlyphFieldCalendarDate.h"
#include "tables/GlyphFieldCalendarEvent.h"

namespace {

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == 0x00A0;
}

} // namespace

Story::CSelection* CalendarFieldSelector::SelectIn(Table::CCell& cell)
{
    m_ranges.clear();
    Story::CStory* story = cell.GetStory();
    if (!story) {
        m_selection = nullptr;
        return nullptr;
    }
    m_selection = new Story::CSelection(story);
    const std::wstring& text = story->GetText();
    for (const auto& [offset, glyph] : story->GetPlaceHolders()) {
        if (!glyph || !IsWanted(*glyph))
            continue;
        size_t from = offset;
        while (from > 0 && IsBlank(text[from - 1]))
            --from;
        m_ranges.push_back({from, size_t(offset) + 1});
    }
    for (size_t i = 0; i < m_ranges.size(); ++i) {
        if (i == 0)
            m_selection->SetRange(m_ranges[i].from, m_ranges[i].to);
        else
            m_selection->FastAddRange(m_ranges[i].from, m_ranges[i].to);
    }
    return m_selection.get();
}

bool CalendarDateSelector::IsWanted(const Story::CGlyphPlaceHolder& glyph) const
{
    return dynamic_cast<const GlyphFieldCalendarDate*>(&glyph) != nullptr;
}

bool CalendarEventSelector::IsWanted(const Story::CGlyphPlaceHolder& glyph) const
{
    return dynamic_cast<const GlyphFieldCalendarEvent*>(&glyph) != nullptr;
}
