#include "text/HyperlinkAttVisitor.h"

#include "attributes/SchemeColour.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/ColourAtt.h"
#include "text/HyperLinkAttProxy.h"

void HyperlinkAttVisitor::Run(const Story::CRoot& root)
{
    for (size_t s = 0; s < root.GetStoryCount(); ++s) {
        const Story::CStory& story = *root.GetStory(s);
        for (const Story::CStory::GlyphRun& run : story.GetGlyphRuns()) {
            if (!run.atts)
                continue;
            const auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(run.atts->GetAtt(Story::GlyphAttNo::kHyperlink));
            if (link && link->HasLink())
                VisitHyperlinkRun(story, *run.atts, *link);
        }
    }
}

void HyperlinkAttVisitor::VisitHyperlinkRun(const Story::CStory&, const Story::CGlyphAttsDelta& atts,
                                            const Story::CHyperLinkAtt& link)
{
    VisitHyperlinkAtt(link, atts);
}

HyperlinkAttLegacyColourVisitor::HyperlinkAttLegacyColourVisitor(const Story::CRoot& root, ColourScheme* scheme)
    : m_scheme(scheme)
{
    Run(root);
}

void HyperlinkAttLegacyColourVisitor::VisitHyperlinkAtt(const Story::CHyperLinkAtt& link,
                                                        const Story::CGlyphAttsDelta& atts)
{
    const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(&link);
    if (!proxy || !proxy->HasLegacyColours())
        return;
    // Loading converts the attribute the runs share, in place, before anyone else holds it.
    auto* target = const_cast<HyperLinkAttProxy*>(proxy);
    const CVariant* underline = atts.Get(Story::GlyphAttNo::kUnderline);
    const auto* text = dynamic_cast<const ColourAtt*>(atts.GetAtt(Story::GlyphAttNo::kColour));
    if (underline && underline->IsInteger() && underline->ToInt64() != 0) {
        if (!text)
            return;
        const OrvelGDI::CColour& colour = text->GetColour();
        target->SetLinkColour(&colour);
        target->SetFollowedColour(&colour);
        target->SetActiveColour(&colour);
        target->SetRolloverColour(&colour);
    } else {
        const SchemeColour link5(kLinkSlot, m_scheme), followed(kFollowedSlot, m_scheme),
            active(kActiveSlot, m_scheme), rollover(kRolloverSlot, m_scheme);
        target->SetLinkColour(&link5);
        target->SetFollowedColour(&followed);
        target->SetActiveColour(&active);
        target->SetRolloverColour(&rollover);
    }
    ++m_converted;
}
