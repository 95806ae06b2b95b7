#include "web/site/walk/WebHyperlinkTargetVisitor.h"

#include "attributes/Hyperlink.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"

#include <algorithm>

WebHyperlinkTargetVisitor::WebHyperlinkTargetVisitor(KendrelDoc* document, Spread* spread)
    : Visitor(0, true), m_document(document)
{
    if (spread) {
        // The pasteboard holds no links of the site.
        if (!document || spread != document->GetTypedSpread(KendrelDoc::TYPED_PASTEBOARD, false))
            VisitPageContent(spread);
        return;
    }
    if (document)
        for (int i = 0; i < document->GetSpreadCount(); ++i)
            VisitPageContent(document->GetSpread(i));
}

void WebHyperlinkTargetVisitor::AddFrameName(const std::wstring& name)
{
    if (std::find(m_frameNames.begin(), m_frameNames.end(), name) == m_frameNames.end())
        m_frameNames.push_back(name);
}

int WebHyperlinkTargetVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    const Hyperlink* link = object->GetHyperlink();
    if (link && link->GetTarget().GetKind() == HyperlinkTarget::kNamed)
        AddFrameName(link->GetTarget().GetFrameName());
    return WALK_CONTINUE;
}
