#include "commands/pages/CopySpreadToSpreadCmd.h"

#include "attributes/WebPageProperties.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/pages/InsertMasterPageCmd.h"
#include "commands/pages/LayerCmd.h"
#include "commands/pages/OrientPageCmd.h"
#include "commands/pages/TemplatePages.h"
#include "commands/pages/UpdatePageBkgndCmd.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<Layer*> OrdinaryLayers(const Spread& spread)
{
    std::vector<Layer*> layers;
    for (Layer* l = spread.GetFirstLayer(); l; l = spread.GetNextLayer(l))
        if (!l->HasPageItems())
            layers.push_back(l);
    return layers;
}

std::vector<Layer*> MasterLayers(const Spread& spread)
{
    std::vector<Layer*> layers;
    for (Layer* l = spread.GetFirstLayer(); l; l = spread.GetNextLayer(l))
        if (l->HasPageItems())
            layers.push_back(l);
    return layers;
}

// The objects of the spread's ordinary layers that lie on the page.
std::vector<DrawObject*> ObjectsOnPage(const Spread& spread, int page)
{
    std::vector<DrawObject*> objects;
    for (Layer* l : OrdinaryLayers(spread))
        for (Tree* t = l->GetFirstChild(); t; t = t->GetNextSibling())
            if (DrawObject* o = DrawObject::AsDrawObject(t); o && spread.GetPageIndexOfObject(o, false) == page)
                objects.push_back(o);
    return objects;
}

// The first of the fifteen new-layer colours no layer of the spread uses.
uint32_t FreeLayerColour(const Spread& spread)
{
    static constexpr uint32_t kColours[15] = {0xE12E00, 0xFF,     0xFF00,   0xECA9,   0xA9EC00,
                                              0xECA900, 0x880BF0, 0xEEFF,   0x78FF,   0x80,
                                              0x8000,   0x8080,   0x800000, 0x800080, 0x808000};
    std::vector<uint32_t> used;
    for (Layer* l = spread.GetFirstLayer(); l; l = spread.GetNextLayer(l))
        if (l->GetInfo())
            used.push_back(l->GetInfo()->GetColour());
    for (uint32_t colour : kColours)
        if (std::find(used.begin(), used.end(), colour) == used.end())
            return colour;
    return kColours[used.size() % 15];
}

} // namespace

CopySpreadToSpreadCmd::CopySpreadToSpreadCmd(Spread* source, Spread* target, int firstTargetPage,
                                             KendrelDoc* document, bool copyMasters)
    : m_document(document), m_firstTargetPage(firstTargetPage), m_source(source), m_target(target),
      m_copyMasters(copyMasters)
{
}

CopySpreadToSpreadCmd::~CopySpreadToSpreadCmd() = default;

Spread* CopySpreadToSpreadCmd::FindOrCopyMaster(Spread* master)
{
    if (!master)
        return nullptr;
    for (int i = 0; i < m_document->GetMasterSpreadCount(); ++i)
        if (Spread* own = m_document->GetMasterSpread(i);
            own == master || (own && own->IsSameAs(*master, 48)))
            return own;
    CmdTransaction transaction;
    transaction.Open(m_document);
    const int index = m_document->GetMasterSpreadCount();
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
        new InsertMasterPageCmd(m_document, std::wstring(), master->GetPageCount() != 1, index, 1)));
    Spread* made = m_document->GetMasterSpread(index);
    // The new master's objects go with it: no steps of their own.
    if (made && made->GetTopLayer())
        TemplatePages::CopyPageObjects(*master, *made->GetTopLayer());
    transaction.Close();
    return made;
}

void CopySpreadToSpreadCmd::Do()
{
    if (!m_source || !m_target || !m_document)
        return;
    const int pages = m_source->GetPageCount();
    // Too few pages to take the layout: nothing is copied.
    if (m_target->GetPageCount() < pages + m_firstTargetPage || m_firstTargetPage < 0)
        return;
    CmdTransaction transaction;
    transaction.Open(m_document);
    for (int i = 0; i < pages; ++i) {
        Selection old(m_document);
        for (DrawObject* o : ObjectsOnPage(*m_target, m_firstTargetPage + i))
            old.Add(o);
        if (!old.IsEmpty())
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd()), old);
    }
    const CRect from = m_source->GetPageRect(0);
    const CRect to = m_target->GetPageRect(m_firstTargetPage);
    if (from.Width() == to.Height() && from.Height() == to.Width() && from.Width() != from.Height()) {
        const Page* page = m_target->GetPage(m_firstTargetPage);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new OrientPageCmd(m_document, m_target, !(page && page->IsLandscape()))));
    }
    const std::vector<Layer*> sourceLayers = OrdinaryLayers(*m_source);
    while (OrdinaryLayers(*m_target).size() < sourceLayers.size()) {
        LayerInfo info(m_target->MakeUniqueLayerName(false));
        info.SetColour(FreeLayerColour(*m_target));
        info.SetPrimary(false);
        const int count = static_cast<int>(OrdinaryLayers(*m_target).size());
        const std::vector<Layer*> all = [&] {
            std::vector<Layer*> v;
            for (Layer* l = m_target->GetFirstLayer(); l; l = m_target->GetNextLayer(l))
                v.push_back(l);
            return v;
        }();
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new LayerCmd(m_target, LayerCmd::kAdd, static_cast<int>(all.size()) - 1, &info)));
        if (static_cast<int>(OrdinaryLayers(*m_target).size()) == count)
            break; // refused: copy onto the layers there are
    }
    if (m_copyMasters) {
        // Paired from the last: the source's last master layer with the target's.
        const std::vector<Layer*> sourceMasters = MasterLayers(*m_source);
        const std::vector<Layer*> targetMasters = MasterLayers(*m_target);
        const size_t pairs = std::min(sourceMasters.size(), targetMasters.size());
        for (size_t k = 0; k < pairs; ++k) {
            Layer* sourceLayer = sourceMasters[sourceMasters.size() - 1 - k];
            Layer* targetLayer = targetMasters[targetMasters.size() - 1 - k];
            for (int i = 0; i < pages; ++i)
                if (Spread* master = FindOrCopyMaster(sourceLayer->GetPageItem(i)))
                    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
                        new ChangeMasterPageCmd(m_document, targetLayer, m_firstTargetPage + i, master)));
        }
    }
    const std::vector<Layer*> targetLayers = OrdinaryLayers(*m_target);
    for (int i = 0; i < pages; ++i) {
        const CRect sourcePage = m_source->GetPageRect(i);
        const CRect targetPage = m_target->GetPageRect(m_firstTargetPage + i);
        const O2DLtTranslate offset(targetPage.left - sourcePage.left, targetPage.top - sourcePage.top);
        for (DrawObject* o : ObjectsOnPage(*m_source, i)) {
            std::unique_ptr<DrawObject> copy = o->Clone(false);
            if (!copy)
                continue;
            copy->Transform(offset);
            const auto at = std::find(sourceLayers.begin(), sourceLayers.end(), o->GetParent());
            const size_t k = static_cast<size_t>(at - sourceLayers.begin());
            Layer* layer = k < targetLayers.size() ? targetLayers[k] : m_target->GetTopLayer();
            if (!layer)
                continue;
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(copy.release(), layer, false)));
        }
    }
    if (const IPageBackground* background = m_source->GetWebPageProperties().GetBackground())
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new UpdatePageBkgndCmd(m_document, *m_target, background->ClonePageBackground())));
    transaction.Close();
    m_source.reset();
}
