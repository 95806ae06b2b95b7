#include "commands/site/CloneSpreadCmd.h"

#include "attributes/WebPageProperties.h"
#include "commands/pages/TemplatePages.h"
#include "commands/site/AddWebPageCmd.h"
#include "commands/site/UniquePageFileName.h"
#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/SitePages.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "web/export/code/HTMLAnnotationListOwner.h"

#include <vector>

CloneSpreadCmd::CloneSpreadCmd(KendrelDoc* document, Spread* source) : m_document(document), m_source(source) {}

CloneSpreadCmd::~CloneSpreadCmd() = default;

Spread* CloneSpreadCmd::GetNewSpread() const
{
    return m_page ? m_page->GetNewSpread() : nullptr;
}

void CloneSpreadCmd::Do()
{
    if (m_page || !m_document || !m_source || !dynamic_cast<DocModel*>(m_document->GetDocModel()))
        return;
    WebSiteDocPage* sourceNode = SitePages::GetWebPageOfSpread(*m_document, m_source);
    m_page = new AddWebPageCmd(m_document, nullptr, nullptr, sourceNode, false, -1, false, false);
    m_page->Do();
    if (Spread* copy = m_page->GetNewSpread())
        CopyInto(*copy, m_document->IndexOfSpread(copy, false));
}

void CloneSpreadCmd::CopyInto(Spread& copy, int spreadIndex) const
{
    // Assigned, not replaced: the site's node keeps referring to this record.
    WebPageProperties& properties = copy.GetWebPageProperties();
    properties = m_source->GetWebPageProperties();
    properties.SetPageName(L"");
    properties.SetFileName(L"");
    properties.SetFileName(UniquePageFileName(*m_document, m_document->GetPageFileName(spreadIndex), &copy));
    static_cast<HTMLAnnotationListOwner&>(copy).CopyFrom(*m_source);
    copy.TakeFirstPageSize(*m_source);

    std::vector<Layer*> targets;
    for (Layer* layer = copy.GetFirstLayer(); layer; layer = copy.GetNextLayer(layer))
        targets.push_back(layer);
    size_t i = 0;
    for (Layer* from = m_source->GetFirstLayer(); from; from = m_source->GetNextLayer(from), ++i) {
        Layer* into = i < targets.size() ? targets[i] : nullptr;
        if (!into) {
            into = new Layer(from->GetInfo(), copy.GetPageCount());
            copy.AppendChild(into);
        }
        into->SetInfo(from->GetInfo());
        for (int slot = 0; slot < copy.GetPageCount(); ++slot)
            into->SetPageItem(slot, from->GetPageItem(slot));
        TemplatePages::CopyLayerObjects(*from, *into);
    }
}

void CloneSpreadCmd::Undo()
{
    if (m_page)
        m_page->Undo();
}

void CloneSpreadCmd::Redo()
{
    if (m_page)
        m_page->Redo();
}
