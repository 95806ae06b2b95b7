#include "commands/site/DeleteWebPageCmd.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "commands/objects/AnchorUpdateHyperlinkCmd.h"
#include "commands/pages/SpreadAnchorNames.h"
#include "document/DocModel.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "objects/DrawObject.h"

namespace {

DeleteWebPageCmd::PageLinkUpdateMaker& Maker()
{
    static DeleteWebPageCmd::PageLinkUpdateMaker maker;
    return maker;
}

bool TakesHome(const WebTree* node)
{
    return node && !dynamic_cast<const WebTreeExternalLink*>(node);
}

} // namespace

void DeleteWebPageCmd::SetPageLinkUpdateMaker(PageLinkUpdateMaker maker)
{
    Maker() = std::move(maker);
}

DeleteWebPageCmd::DeleteWebPageCmd(KendrelDoc* document, WebTree* node, WebTree* redirectTo, bool removeAnchorLinks)
    : WebPageCmd(document, node), m_redirectTo(redirectTo), m_removeAnchorLinks(removeAnchorLinks)
{
}

DeleteWebPageCmd::~DeleteWebPageCmd()
{
    // Done: the node is ours (the page record keeps the page).
    if (m_done && !m_undone && m_record)
        m_record->DeleteObject();
}

Spread* DeleteWebPageCmd::SpreadOfNode() const
{
    auto* page = dynamic_cast<WebSiteDocPage*>(m_node);
    if (!page || !m_document)
        return nullptr;
    for (int i = 0; i < m_document->GetSpreadCount(); ++i)
        if (Spread* spread = m_document->GetSpread(i); spread && &spread->GetWebPageProperties() == page->GetPageProperties())
            return spread;
    return nullptr;
}

void DeleteWebPageCmd::LiftChildren()
{
    // In the node's place, in their order.
    Tree* previous = m_node->GetPrevSibling();
    Tree* parent = m_node->GetParent();
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        (*it)->Unlink();
        if (previous)
            previous->InsertAfter(*it);
        else if (parent)
            parent->PrependChild(*it);
    }
}

void DeleteWebPageCmd::ChooseHomePage()
{
    WebSiteProperties* site = Site();
    m_homeBefore = site->GetHomePageUid();
    m_homeAfter = m_homeBefore;
    if (site->GetHomePage() != m_node)
        return;
    for (WebTree* heir : {m_node->GetFirstChildNode(), m_node->GetNextSiblingNode(), m_node->GetPrevSiblingNode()})
        if (TakesHome(heir)) {
            m_homeAfter = heir->GetUid();
            break;
        }
}

void DeleteWebPageCmd::Do()
{
    WebSiteProperties* site = Site();
    if (m_done || !site || !m_node || !m_node->GetParent())
        return;
    m_done = true;
    for (WebTree* child = m_node->GetFirstChildNode(); child; child = child->GetNextSiblingNode())
        m_children.push_back(child);
    ChooseHomePage();
    m_spread = SpreadOfNode();
    auto* model = dynamic_cast<DocModel*>(m_document->GetDocModel());
    if (m_spread && model)
        m_pageIndex = model->GetFirstPageOfSpread(m_spread);
    if (Maker()) {
        int scope = 0, first = -1;
        if (m_spread) {
            scope = 2;
            first = m_pageIndex;
        } else if (auto* html = dynamic_cast<WebTreeHtmlPage*>(m_node)) {
            scope = 7;
            first = html->GetId();
        }
        if (scope) {
            int destinationScope = 0, destination = -1;
            if (auto* html = dynamic_cast<WebTreeHtmlPage*>(m_redirectTo)) {
                destinationScope = 7;
                destination = html->GetId();
            } else if (auto* page = dynamic_cast<WebSiteDocPage*>(m_redirectTo); page && model) {
                for (int i = 0; i < m_document->GetSpreadCount(); ++i)
                    if (&m_document->GetSpread(i)->GetWebPageProperties() == page->GetPageProperties()) {
                        destinationScope = 2;
                        destination = model->GetFirstPageOfSpread(m_document->GetSpread(i));
                    }
            }
            m_links = Maker()(m_document);
            if (m_links)
                m_links->RecordDeletePages(scope, first, 1, destinationScope, destination);
        }
    }
    if (m_spread) {
        if (m_removeAnchorLinks) {
            // The anchors placed in text, then the named objects.
            for (const std::wstring& name : SpreadAnchorNames(m_spread, true)) {
                Kernel::CPtr<AnchorUpdateHyperlinkCmd> command(
                    new AnchorUpdateHyperlinkCmd(m_document, m_pageIndex, name, false));
                command->Do();
                m_anchorCmds.push_back(command);
            }
        }
    }
    Redo();
}

void DeleteWebPageCmd::Redo()
{
    WebSiteProperties* site = Site();
    if (!m_done || !site || !m_node->GetParent() || (m_record && !m_undone))
        return;
    Hint(kRemoving);
    if (m_undone)
        for (auto& command : m_anchorCmds)
            command->Redo();
    LiftChildren();
    // Out of the tree before its page goes, so the site keeps no copy.
    if (m_record)
        m_node->Unlink();
    else
        m_record = std::make_unique<TreeConnection>(m_node, true);
    auto* model = dynamic_cast<DocModel*>(m_document->GetDocModel());
    if (m_spread && model) {
        if (m_page.IsEmpty())
            m_page = model->RemovePages(m_pageIndex, nullptr);
        else
            m_page.Remove();
        if (m_document->GetSpreadCount() == 0) {
            m_noPageLeft = true;
            if (m_replacement.IsEmpty()) {
                m_replacement = model->InsertPages(0, nullptr, m_document->GetMasterSpread(0));
                if (Spread* page = m_replacement.GetSpread())
                    if (WebTree* node = site->FindPage(&page->GetWebPageProperties()))
                        PlaceNode(*site, node, nullptr, false, false, false);
            } else {
                m_replacement.Restore();
            }
            if (Spread* page = m_replacement.GetSpread())
                if (WebTree* node = site->FindPage(&page->GetWebPageProperties()))
                    m_homeAfter = node->GetUid();
        }
    }
    // Links are rewritten once the page is out: the first time collected.
    if (m_links) {
        if (m_undone)
            m_links->Apply();
        else
            m_links->Prepare();
    }
    site->SetHomePage(site->FindNode(m_homeAfter));
    m_undone = false;
    PagesHint(kPagesRemoved);
    Hint(kSiteChanged);
}

void DeleteWebPageCmd::Undo()
{
    WebSiteProperties* site = Site();
    if (!m_done || m_undone || !site || !m_record)
        return;
    if (m_noPageLeft)
        m_replacement.Remove();
    // The node back first, so its returning page finds it.
    m_record->Restore();
    if (m_spread && !m_page.IsEmpty())
        m_page.Restore();
    if (m_links)
        m_links->Revert();
    for (auto it = m_anchorCmds.rbegin(); it != m_anchorCmds.rend(); ++it)
        (*it)->Undo();
    for (WebTree* child : m_children)
        m_node->AppendChild(child);
    site->SetHomePage(site->FindNode(m_homeBefore));
    m_undone = true;
    PagesHint(kPagesAdded);
    Hint(kSiteChanged);
}
