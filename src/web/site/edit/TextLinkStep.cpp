#include "web/site/edit/TextLinkStep.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "text/HyperLinkAttProxy.h"

Kernel::CPtr<OCCmd> TextLinkStep::Make(Story::CStory* story, size_t from, size_t to, const HyperLinkAttProxy* link)
{
    // The delta keeps its own attribute: later changes of `link` stay out.
    Kernel::CPtr<HyperLinkAttProxy> written(link ? new HyperLinkAttProxy(*link) : new HyperLinkAttProxy(nullptr));
    Story::CGlyphAttsDelta delta;
    delta.AddAtt(Story::GlyphAttNo::kHyperlink, written.get());
    Kernel::CPtr<TextEngineCmd> step(
        new TextEngineCmd(Kernel::CPtr<Story::CCmd>(new Story::CCmdApplyGlyphDelta(story, nullptr, from, to, delta))));
    return Kernel::CPtr<OCCmd>(new TextLinkStep(std::move(step)));
}
