#include "web/visitors/LightBoxLinkFinder.h"

#include "attributes/Hyperlink.h"
#include "attributes/HyperlinkTarget.h"
#include "text/HyperLinkAttProxy.h"

bool LightBoxLinkFinder::DocumentUsesLightBox(KendrelDoc& document)
{
    LightBoxLinkFinder finder(&document);
    finder.Run();
    return finder.Found();
}

int LightBoxLinkFinder::OnHyperlink(const Hyperlink* link)
{
    if (link && link->IsLightBoxTarget()) {
        m_found = true;
        return WALK_STOP;
    }
    return WALK_CONTINUE;
}

int LightBoxLinkFinder::OnTextHyperlink(const Story::CHyperLinkAtt& link)
{
    HyperlinkTarget target;
    HyperLinkAttProxy::GetTarget(&link, target);
    if (target.GetKind() == HyperlinkTarget::kLightBox) {
        m_found = true;
        return WALK_STOP;
    }
    return WALK_CONTINUE;
}
