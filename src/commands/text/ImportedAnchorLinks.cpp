#include "commands/text/ImportedAnchorLinks.h"

#include "attributes/Hyperlink.h"
#include "commands/pages/TextLinks.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/Frame.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CStory.h"
#include "text/FrameLayout.h"

#include <map>
#include <string>

namespace ImportedAnchorLinks {

namespace {

// The page (spread index) of the frame whose columns show the offset; 0
// when none does.
int PageOfOffset(FrameLayout& layout, const KendrelDoc& document, size_t offset)
{
    for (size_t f = 0; f < layout.GetFrameCount(); ++f) {
        auto* frame = dynamic_cast<Frame*>(layout.GetFrame(static_cast<int>(f)));
        if (!frame)
            continue;
        for (int c = 0; c < frame->GetColumnCount(); ++c) {
            const Story::CColumn* column = frame->GetColumn(c);
            if (!column || offset < column->GetStart() || offset >= column->GetEnd())
                continue;
            auto* spread = dynamic_cast<Spread*>(frame->GetSpread());
            const int index = spread && !spread->IsMasterSpread() ? document.IndexOfSpread(spread, false) : -1;
            return index > 0 ? index : 0;
        }
    }
    return 0;
}

} // namespace

int Resolve(FrameLayout& layout, const KendrelDoc& document)
{
    Story::CStory* story = layout.GetStory();
    if (!story)
        return 0;
    layout.Compose();
    std::map<std::wstring, int> pages;
    for (const auto& [offset, object] : story->GetPlaceHolders())
        if (const auto* anchor = dynamic_cast<const Story::CGlyphAnchor*>(object.get()))
            pages[anchor->GetName()] = PageOfOffset(layout, document, offset);

    return TextLinks::Reaim(*story, Story::CHyperLinkAtt::kAnchor, [&pages](const Story::CHyperLinkAtt& link) {
        Kernel::CPtr<Story::CHyperLinkAtt> aimed;
        Hyperlink parsed;
        parsed.SetAnchor(link.GetAddress());
        int32_t page = 0;
        std::wstring name;
        if (!parsed.ParseAnchor(page, name) || page != 0)
            return aimed;
        auto found = pages.find(name);
        if (found == pages.end() || found->second == 0)
            return aimed;
        parsed.SetAnchorOnPage(found->second, name);
        aimed = new Story::CHyperLinkAtt(link);
        aimed->SetAddress(parsed.GetAnchorText());
        return aimed;
    });
}

} // namespace ImportedAnchorLinks
