#include "web/site/walk/WebHyperlinkTargetVisitor.h"

#include "attributes/Hyperlink.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/story/CHyperLinkAtt.h"
#include "web/export/ids/HtmlIds.h"
#include "web/visitors/CompleteHyperlinkVisitor.h"

#include <algorithm>
#include <functional>

namespace {

// Every link of the document, each handed on with its target.
class LinkTargetWalk : public CompleteHyperlinkVisitor {
public:
    LinkTargetWalk(KendrelDoc* document, std::function<void(const HyperlinkTarget&)> onTarget)
        : CompleteHyperlinkVisitor(document, 0), m_onTarget(std::move(onTarget))
    {
    }
    int OnHyperlink(const Hyperlink* link) override
    {
        if (link)
            m_onTarget(link->GetTarget());
        return WALK_CONTINUE;
    }
    int OnTextHyperlink(const Story::CHyperLinkAtt& link) override
    {
        HyperlinkTarget target;
        target.SetFromTargetString(link.GetTarget());
        m_onTarget(target);
        return WALK_CONTINUE;
    }

private:
    std::function<void(const HyperlinkTarget&)> m_onTarget;
};

} // namespace

WebHyperlinkTargetVisitor::WebHyperlinkTargetVisitor(KendrelDoc* document, Spread* spread, bool includeLinks)
    : Visitor(0, true), m_document(document)
{
    if (spread) {
        // The pasteboard holds no links of the site.
        if (!document || spread != document->GetTypedSpread(KendrelDoc::TYPED_PASTEBOARD, false))
            VisitPageContent(spread);
    } else if (document) {
        for (int i = 0; i < document->GetSpreadCount(); ++i)
            VisitPageContent(document->GetSpread(i));
    }
    if (includeLinks)
        AddLinkTargets();
}

void WebHyperlinkTargetVisitor::AddLinkTargets()
{
    if (!m_document)
        return;
    LinkTargetWalk walk(m_document, [this](const HyperlinkTarget& target) { AddTarget(target); });
    walk.Run();
}

void WebHyperlinkTargetVisitor::AddTarget(const HyperlinkTarget& target)
{
    if (target.GetKind() == HyperlinkTarget::kNamed && !target.GetFrameName().empty())
        AddFrameName(target.GetFrameName());
}

void WebHyperlinkTargetVisitor::AddFrameName(const std::wstring& name)
{
    if (std::find(m_frameNames.begin(), m_frameNames.end(), name) == m_frameNames.end())
        m_frameNames.push_back(name);
}

int WebHyperlinkTargetVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (const Hyperlink* link = object->GetHyperlink())
        AddTarget(link->GetTarget());
    return WALK_CONTINUE;
}

int WebHyperlinkTargetVisitor::VisitIFrameObject(Visited<IFrameObject> frame)
{
    DrawObject* object = frame.As<DrawObject>().Get();
    if (object->GetObjectID().empty() && m_document)
        AssignNewHtmlId(m_document, object);
    m_inlineFrames.push_back(object);
    return VisitDrawObject(frame.As<DrawObject>());
}
