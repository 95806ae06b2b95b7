#include "commands/pages/TextLinks.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CStory.h"

#include <vector>

namespace TextLinks {

int Reaim(Story::CStory& story, int type, const Aim& aim)
{
    struct Change {
        size_t from, to;
        Kernel::CPtr<Story::CHyperLinkAtt> link;
    };
    std::vector<Change> changes;
    const auto& runs = story.GetGlyphRuns();
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto* link =
            runs[i].atts ? dynamic_cast<const Story::CHyperLinkAtt*>(runs[i].atts->GetAtt(Story::GlyphAttNo::kHyperlink))
                         : nullptr;
        if (!link || link->GetType() != type)
            continue;
        if (Kernel::CPtr<Story::CHyperLinkAtt> aimed = aim(*link))
            changes.push_back({runs[i].start, i + 1 < runs.size() ? runs[i + 1].start : story.GetLength(), aimed});
    }
    for (const Change& change : changes) {
        Story::CGlyphAttsDelta delta;
        delta.AddAtt(Story::GlyphAttNo::kHyperlink, change.link.get());
        story.ApplyDelta(change.from, change.to, delta);
    }
    return static_cast<int>(changes.size());
}

} // namespace TextLinks
