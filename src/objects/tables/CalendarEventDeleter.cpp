#include "objects/tables/CalendarEventDeleter.h"

#include "commands/CmdTransaction.h"
#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CStory.h"
#include "platform/table/CCell.h"
#include "tables/GlyphFieldCalendarEvent.h"
#include "text/commands/TextEngineCmd.h"

#include <vector>

bool CalendarEventDeleter::DeleteEvents(KendrelDoc* document, Table::CCell& cell)
{
    Story::CStory* story = cell.GetStory();
    if (!story)
        return false;
    struct Range {
        size_t from, to;
    };
    std::vector<Range> ranges;
    const std::wstring& text = story->GetText();
    for (const auto& [offset, glyph] : story->GetPlaceHolders()) {
        if (!dynamic_cast<const GlyphFieldCalendarEvent*>(glyph.get()))
            continue;
        // The line break that put the event on its own line goes with it.
        const size_t from = offset > 0 && text[offset - 1] == Story::CStory::kParagraphEnd ? offset - 1 : offset;
        ranges.push_back({from, size_t(offset) + 1});
    }
    if (ranges.empty())
        return false;
    CmdTransaction transaction;
    if (document)
        transaction.Open(document);
    // From the end, so the offsets before stay good.
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
        Kernel::CPtr<Story::CCmd> command(new Story::CCmdDeleteText(story, nullptr, it->from, it->to));
        if (document)
            transaction.AddDo(Kernel::CPtr<OCCmd>(new TextEngineCmd(command)), nullptr);
        else
            command->Do();
    }
    transaction.Close();
    return true;
}
