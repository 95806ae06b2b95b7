#include "objects/tables/CalendarGetEventsVisitor.h"

#include "objects/tables/CalendarTableObject.h"
#include "platform/story/CStory.h"
#include "tables/CalendarEventManager.h"
#include "tables/GlyphFieldCalendarEvent.h"

std::vector<std::wstring> CalendarGetEventsVisitor::GetCellEvents(const Table::CCell& cell)
{
    std::vector<std::wstring> texts;
    if (!cell.GetStory())
        return texts;
    for (const auto& [offset, glyph] : cell.GetStory()->GetPlaceHolders()) {
        const auto* event = dynamic_cast<const GlyphFieldCalendarEvent*>(glyph.get());
        if (!event || !event->IsUserEvent())
            continue;
        std::wstring text;
        for (wchar_t c : event->GetText())
            text += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
        texts.push_back(text);
    }
    return texts;
}

int CalendarGetEventsVisitor::VisitCalendarTableObject(Visited<CalendarTableObject> visited)
{
    const CalendarTableObject& calendar = *visited;
    const CTableProxy& table = *calendar.GetTable();
    for (int y = 0; y < table.GetLimY(); ++y)
        for (int x = 0; x < table.GetLimX(); ++x) {
            const Table::CCell* cell = table.GetCell(x, y);
            int day = 0;
            if (!cell || !calendar.GetDayOfCell(x, y, day))
                continue;
            for (std::wstring& text : GetCellEvents(*cell)) {
                auto event = std::make_unique<CalendarEvent>(CalendarEvent::kRegistry);
                event->SetDate(calendar.GetYear(), calendar.GetMonth() + 1, day + 1);
                event->SetText(std::move(text));
                event->SetLiteral(1);
                m_events.push_back(std::move(event));
            }
        }
    return WALK_CONTINUE;
}

void CalendarGetEventsVisitor::ImportDocumentEvents(CalendarEventManager& manager, KendrelDoc* document)
{
    if (!document)
        return;
    CalendarGetEventsVisitor pass;
    pass.VisitDocument(document);
    manager.ImportEvents(pass.TakeEvents());
}
