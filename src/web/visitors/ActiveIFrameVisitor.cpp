#include "web/visitors/ActiveIFrameVisitor.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/SitePages.h"
#include "objects/DrawObject.h"

#include <filesystem>

ActiveIFrameVisitor::ActiveIFrameVisitor(bool includeSiteSearch, bool excludeInlineFrames, bool showPagesAsFileNames)
    : Visitor(0, true), m_includeSiteSearch(includeSiteSearch), m_excludeInlineFrames(excludeInlineFrames),
      m_showPagesAsFileNames(showPagesAsFileNames)
{
}

int ActiveIFrameVisitor::VisitDocument(KendrelDoc* document)
{
    m_document = document;
    for (int i = 0; document && i < document->GetSpreadCount(); ++i) {
        m_spreadIndex = i;
        VisitRepeatedItems(document->GetSpread(i), true);
    }
    return WALK_CONTINUE;
}

int ActiveIFrameVisitor::ListSpread(KendrelDoc* document, Spread* spread)
{
    m_document = document;
    m_spreadIndex = document && spread ? document->IndexOfSpread(spread, false) : -1;
    return VisitPageContent(spread);
}

int ActiveIFrameVisitor::VisitIFrameObject(Visited<IFrameObject> frame)
{
    // A frame links can open in is known by its name, its HTML id.
    DrawObject* object = frame.As<DrawObject>().Get();
    if (!m_excludeInlineFrames && !object->GetObjectID().empty())
        Add(object);
    return WALK_CONTINUE;
}

int ActiveIFrameVisitor::VisitSiteSearchObject(Visited<SiteSearchObject> results)
{
    // Result frames are listed whatever their name.
    if (m_includeSiteSearch)
        Add(results.As<DrawObject>().Get());
    return WALK_CONTINUE;
}

void ActiveIFrameVisitor::Add(DrawObject* object)
{
    if (!m_document || SitePages::GetWebPageOfSpreadIndex(*m_document, m_spreadIndex) == nullptr)
        return;
    Item item;
    item.spreadIndex = m_spreadIndex;
    item.pageName = m_showPagesAsFileNames
                        ? std::filesystem::path(m_document->GetPageFileName(m_spreadIndex)).filename().wstring()
                        : m_document->GetPageTitle(m_spreadIndex);
    item.object = object;
    item.frameName = object->GetObjectID();
    m_items.push_back(std::move(item));
}
