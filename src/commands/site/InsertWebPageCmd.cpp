#include "commands/site/InsertWebPageCmd.h"
#include "document/sitetree/WebSiteDocPage.h"

#include "attributes/WebPageProperties.h"
#include "commands/pages/LayerColours.h"
#include "commands/site/WebPageCmd.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PagesHint.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "platform/system/OCAppRegistry.h"

InsertWebPageCmd::InsertWebPageCmd(KendrelDoc* document, Spread* spread, Spread* reference, int position,
                                   bool asMaster, std::vector<Spread*> masterSpreads)
    : m_document(document), m_spread(spread), m_reference(reference), m_position(position), m_asMaster(asMaster),
      m_masters(std::move(masterSpreads))
{
    std::wstring value;
    if (OCAppRegistry::Instance().Get(L"Directories", L"AssetPageDragMaster", value))
        m_bringMasters = !(value == L"0" || value == L"false" || value == L"False");
}

InsertWebPageCmd::~InsertWebPageCmd()
{
    if (m_inDocument)
        return;
    delete m_spread;
    for (Spread* master : m_masters)
        delete master;
}

bool InsertWebPageCmd::BringsMasters() const
{
    return m_bringMasters && m_spread->UsesMasterSpread(nullptr);
}

void InsertWebPageCmd::PagesHint(int hint) const
{
    ::PagesHint pages(m_document, m_asMaster, m_pageIndex, 1);
    m_document->OnHint(hint, &pages);
}

void InsertWebPageCmd::Do()
{
    if (!m_document || !m_spread || m_inDocument)
        return;
    if (m_asMaster) {
        m_pageIndex = m_document->GetMasterSpreadCount();
        m_spread->NotifyTreeInserting();
        m_document->InsertMasterSpread(m_spread, -1);
        m_spread->AttachToDocumentTree();
        if (Layer* primary = m_spread->GetPrimaryLayer(); primary && primary->GetInfo())
            primary->GetInfo()->SetColour(LayerColours::Cycle(m_document->GetMasterSpreadCount() - 1));
    } else {
        WebSiteProperties* site = WebSiteProperties::Of(*m_document);
        WebTree* near = site && m_reference ? site->FindPage(&m_reference->GetWebPageProperties()) : nullptr;
        if (!near)
            return;
        if (!m_prepared) {
            m_prepared = true;
            // Without its masters the page keeps none of its master layers.
            if (!m_bringMasters && m_spread->UsesMasterSpread(nullptr)) {
                for (Layer* layer = m_spread->GetFirstLayer(); layer;) {
                    Layer* next = m_spread->GetNextLayer(layer);
                    if (layer->GetPageItem(0))
                        Tree::RemoveFromTree(layer);
                    layer = next;
                }
            }
        }
        m_pageIndex = m_document->GetSpreadCount();
        WebPageProperties& page = m_spread->GetWebPageProperties();
        page.SetFileName(m_document->GetDefaultPageFileName(m_pageIndex));
        page.SetPageName(m_document->GetDefaultPageName(m_pageIndex));
        page.SetTitleText(m_document->GetDefaultPageName(m_pageIndex));
        m_spread->NotifyTreeInserting();
        // The site gives the page its node (the same one again on redo).
        m_document->InsertSpread(m_spread, -1);
        if (WebTree* node = site->FindPage(&page))
            WebPageCmd::PlaceNode(*site, node, near, m_position == kLastChild, true, m_position != kBefore);
        m_spread->AttachToDocumentTree();
        if (BringsMasters())
            for (Spread* master : m_masters) {
                master->NotifyTreeInserting();
                m_document->InsertMasterSpread(master, -1);
                master->AttachToDocumentTree();
            }
    }
    m_inDocument = true;
    PagesHint(WebPageCmd::kPagesAdded);
    m_document->OnHint(WebPageCmd::kSiteChanged, nullptr);
}

void InsertWebPageCmd::Undo()
{
    if (!m_document || !m_inDocument)
        return;
    if (m_asMaster) {
        m_document->RemoveMasterSpreads(m_document->IndexOfMasterSpread(m_spread), 1);
    } else {
        m_document->OnHint(WebPageCmd::kRemoving, nullptr);
        // The site holds the page's node until the page comes back.
        m_document->RemoveSpreads(m_document->IndexOfSpread(m_spread, false), 1);
        if (BringsMasters())
            for (Spread* master : m_masters)
                m_document->RemoveMasterSpreads(m_document->IndexOfMasterSpread(master), 1);
    }
    m_spread->NotifyRemoved();
    m_inDocument = false;
    PagesHint(WebPageCmd::kPagesRemoved);
    m_document->OnHint(WebPageCmd::kSiteChanged, nullptr);
}
