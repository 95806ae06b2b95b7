#include "text/ReduceStoryTextEffects.h"

#include "platform/graphics/CLineStyleNone.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "text/ColourAtt.h"
#include "text/LineStyleAtt.h"
#include "text/TextStoryFactory.h"
#include "text/TransparencyAtt.h"

std::vector<StoryTextEffectChange> GetStoryTextEffectChanges(const Story::CStory& story)
{
    std::vector<StoryTextEffectChange> changes;
    const std::vector<Story::CStory::GlyphRun> runs = story.GetGlyphRuns();
    for (size_t i = 0; i < runs.size(); ++i) {
        const Story::CGlyphAttsDelta* atts = runs[i].atts.get();
        if (!atts)
            continue;
        Story::CGlyphAttsDelta change;
        // New text carries a solid outline style without an outline fill, which
        // draws nothing: only an outline that shows is an effect.
        const auto* outline = dynamic_cast<const LineStyleAtt*>(atts->GetAtt(TextStoryFactory::kOutlineStyleAtt));
        const auto* outlineFill = dynamic_cast<const ColourAtt*>(atts->GetAtt(TextStoryFactory::kOutlineFillAtt));
        const bool outlineShows = outlineFill && outlineFill->GetFill() && !outlineFill->GetFill()->IsNone();
        if (outline && !outline->GetLineStyle().IsNone() && outlineShows)
            change.AddAtt(TextStoryFactory::kOutlineStyleAtt, new LineStyleAtt(OrvelGDI::CLineStyleNone()));
        const auto* transparency = dynamic_cast<const TransparencyAtt*>(atts->GetAtt(TextStoryFactory::kTransparencyAtt));
        if (transparency && transparency->GetTransparency() && !transparency->GetTransparency()->IsNone())
            change.AddAtt(TextStoryFactory::kTransparencyAtt, new TransparencyAtt);
        const auto* colour = dynamic_cast<const ColourAtt*>(atts->GetAtt(Story::GlyphAttNo::kColour));
        if (colour && colour->GetFill() && !colour->GetFill()->IsSolid())
            change.AddAtt(Story::GlyphAttNo::kColour, new ColourAtt);
        if (change.IsEmpty())
            continue;
        const size_t end = i + 1 < runs.size() ? runs[i + 1].start : story.GetLength();
        changes.push_back({runs[i].start, end, std::move(change)});
    }
    return changes;
}

void ReduceStoryTextEffects(Story::CStory* story)
{
    if (!story)
        return;
    // Worked out before any is made: the runs change as they are reduced.
    for (const StoryTextEffectChange& change : GetStoryTextEffectChanges(*story))
        story->ApplyDelta(change.from, change.to, change.change);
}
