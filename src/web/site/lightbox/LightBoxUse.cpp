#include "web/site/lightbox/LightBoxUse.h"

#include "attributes/Hyperlink.h"
#include "attributes/HyperlinkTarget.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/story/CRoot.h"
#include "text/HyperLinkAttProxy.h"
#include "web/visitors/TextLinkWalk.h"

namespace {

bool TreeUsesLightBox(const Tree* node)
{
    for (const Tree* child = node ? node->GetFirstChild() : nullptr; child; child = child->GetNextSibling()) {
        const auto* object = dynamic_cast<const DrawObject*>(child);
        const Hyperlink* link = object ? object->GetHyperlink() : nullptr;
        if ((link && link->IsLightBoxTarget()) || TreeUsesLightBox(child))
            return true;
    }
    return false;
}

} // namespace

bool SiteUsesLightBox(const KendrelDoc& document)
{
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        if (TreeUsesLightBox(document.GetSpread(i)))
            return true;
    for (int i = 0; i < document.GetMasterSpreadCount(); ++i)
        if (TreeUsesLightBox(document.GetMasterSpread(i)))
            return true;
    Story::CRoot* root = document.GetStoryRoot();
    if (!root)
        return false;
    TextLinkWalk walk([](Story::CStory&, size_t, size_t, const Story::CHyperLinkAtt& att) {
        HyperlinkTarget target;
        HyperLinkAttProxy::GetTarget(&att, target);
        return target.GetKind() == HyperlinkTarget::kLightBox ? 1 : 0;
    });
    for (size_t i = 0; i < root->GetStoryCount(); ++i)
        if (Story::CStory* story = root->GetStory(i); story && walk.Run(*story))
            return true;
    return false;
}
