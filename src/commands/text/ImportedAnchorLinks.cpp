#include "commands/text/ImportedAnchorLinks.h"

#include "attributes/Hyperlink.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/Frame.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CStory.h"
#include "text/FrameLayout.h"

#include <map>
#include <string>
#include <vector>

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

    struct Aim {
        size_t from, to;
        Kernel::CPtr<Story::CHyperLinkAtt> link;
    };
    std::vector<Aim> aims;
    const auto& runs = story->GetGlyphRuns();
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto* link =
            runs[i].atts ? dynamic_cast<const Story::CHyperLinkAtt*>(runs[i].atts->GetAtt(Story::GlyphAttNo::kHyperlink))
                         : nullptr;
        if (!link || link->GetType() != Story::CHyperLinkAtt::kAnchor)
            continue;
        Hyperlink parsed;
        parsed.SetAnchor(link->GetAddress());
        int32_t page = 0;
        std::wstring name;
        if (!parsed.ParseAnchor(page, name) || page != 0)
            continue;
        auto found = pages.find(name);
        if (found == pages.end() || found->second == 0)
            continue;
        parsed.SetAnchorOnPage(found->second, name);
        Kernel::CPtr<Story::CHyperLinkAtt> aimed(new Story::CHyperLinkAtt(*link));
        aimed->SetAddress(parsed.GetAnchorText());
        const size_t to = i + 1 < runs.size() ? runs[i + 1].start : story->GetLength();
        aims.push_back({runs[i].start, to, aimed});
    }
    // Applied once all are found: a change may split or join the runs.
    for (const Aim& aim : aims) {
        Story::CGlyphAttsDelta change;
        change.AddAtt(Story::GlyphAttNo::kHyperlink, aim.link.get());
        story->ApplyDelta(aim.from, aim.to, change);
    }
    return static_cast<int>(aims.size());
}

} // namespace ImportedAnchorLinks
