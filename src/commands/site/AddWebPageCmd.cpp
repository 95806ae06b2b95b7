#include "commands/site/AddWebPageCmd.h"

#include "commands/pages/TemplatePages.h"
#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTree.h"
#include "objects/DrawObject.h"


AddWebPageCmd::AddWebPageCmd(KendrelDoc* document, Spread* master, WebTree* node, WebTree* target, bool asChild,
                             int sourceIndex, bool last, bool copyHtml)
    : WebPageCmd(document, node), m_master(master), m_target(target), m_asChild(asChild), m_last(last),
      m_sourceIndex(sourceIndex), m_copyHtml(copyHtml)
{
}

AddWebPageCmd::~AddWebPageCmd()
{
    // Undone: a given node is ours (the page model's record keeps a page).
    if (m_undone && m_record)
        m_record->DeleteObject();
}

void AddWebPageCmd::Place()
{
    WebSiteProperties* site = Site();
    if (!site || !m_node)
        return;
    PlaceNode(*site, m_node, m_target, m_asChild, m_last, true);
    if (m_asChild && m_target)
        m_target->SetExpandedInSiteView(true);
}

void AddWebPageCmd::CopyPageContent(Spread& source, Spread& target)
{
    Layer* into = target.GetPrimaryLayer();
    Layer* from = source.GetPrimaryLayer();
    if (!into || !from)
        return;
    // The copies go with the new page: no undo step of their own.
    TemplatePages::CopyPageObjects(source, *into);
    if (m_copyHtml)
        static_cast<HTMLAnnotationListOwner&>(target).CopyFrom(source);
    for (bool vertical : {false, true})
        for (int i = 0; i < from->GetGuideCount(vertical); ++i) {
            int32_t position = 0;
            if (from->GetGuide(vertical, i, position))
                into->AddGuide(vertical, position);
        }
}

void AddWebPageCmd::SetHome(uint64_t uid) const
{
    if (WebSiteProperties* site = Site())
        site->SetHomePage(uid ? site->FindNode(uid) : nullptr);
}

void AddWebPageCmd::Do()
{
    if (m_done || !m_document)
        return;
    WebSiteProperties* site = Site();
    m_homeBefore = site ? site->GetHomePageUid() : 0;
    if (!m_node) {
        auto* model = dynamic_cast<DocModel*>(m_document->GetDocModel());
        if (!model || !site)
            return;
        const int spreads = m_document->GetSpreadCount();
        Spread* source = nullptr;
        if (m_sourceIndex >= 0 && m_sourceIndex < spreads)
            source = m_document->GetSpread(m_sourceIndex);
        else if (m_sourceIndex >= spreads && m_sourceIndex - spreads < m_document->GetMasterSpreadCount())
            source = m_document->GetMasterSpread(m_sourceIndex - spreads);
        m_pageIndex = model->GetPageCount();
        m_position = model->InsertPages(m_pageIndex, nullptr, m_master);
        Spread* spread = m_position.GetSpread();
        m_node = spread ? site->FindPage(&spread->GetWebPageProperties()) : nullptr;
        if (!m_node)
            return;
        if (source && spread)
            CopyPageContent(*source, *spread);
    }
    Place();
    m_done = true;
    m_undone = false;
    PagesHint(kPagesAdded);
    Hint(kSiteChanged);
    Hint(kNodeAdded, m_node);
}

void AddWebPageCmd::Undo()
{
    if (!m_done || m_undone)
        return;
    if (WebSiteProperties* site = Site())
        m_homeAfter = site->GetHomePageUid();
    Hint(kRemoving);
    // A page's node leaves with its page, and comes back with it.
    if (IsDocumentPage())
        m_position.Remove();
    else
        m_record = std::make_unique<TreeConnection>(m_node, true);
    SetHome(m_homeBefore);
    m_undone = true;
    PagesHint(kPagesRemoved);
    Hint(kSiteChanged);
}

void AddWebPageCmd::Redo()
{
    if (!m_done || !m_undone)
        return;
    if (IsDocumentPage()) {
        m_position.Restore();
        Place();
    } else if (m_record) {
        m_record->Restore();
        m_record.reset();
    }
    SetHome(m_homeAfter);
    if (m_asChild && m_target)
        m_target->SetExpandedInSiteView(true);
    m_undone = false;
    PagesHint(kPagesAdded);
    Hint(kSiteChanged);
    Hint(kNodeAdded, m_node);
}
