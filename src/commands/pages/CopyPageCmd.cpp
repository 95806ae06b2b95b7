#include "commands/pages/CopyPageCmd.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/pages/LayerCmd.h"
#include "commands/pages/PageLookup.h"
#include "commands/pages/ReplacePageGuidesCmd.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Layout.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "visitors/OnPageVisitor.h"

#include <vector>

namespace {

std::vector<Layer*> LayersOf(const Spread& spread)
{
    std::vector<Layer*> layers;
    for (Layer* l = spread.GetFirstLayer(); l; l = spread.GetNextLayer(l))
        layers.push_back(l);
    return layers;
}

std::wstring NameOf(const Layer& layer)
{
    return layer.GetInfo() ? layer.GetInfo()->GetName() : std::wstring();
}

// The guides of the source layer that lie on its page, moved onto the
// destination page, added to the destination layer's own.
bool AddPageGuides(const Layer& from, const CRect& fromPage, const Layer& to, const CRect& toPage, bool vertical,
                   Guides& result)
{
    result.Assign(to.GetGuides(vertical));
    const int32_t low = vertical ? fromPage.left : fromPage.top;
    const int32_t high = vertical ? fromPage.right : fromPage.bottom;
    const int32_t shift = vertical ? toPage.left - fromPage.left : toPage.top - fromPage.top;
    bool added = false;
    for (int i = 0; i < from.GetGuideCount(vertical); ++i) {
        int32_t position = 0;
        if (from.GetGuide(vertical, i, position) && position >= low && position < high)
            added = result.AddGuide(position + shift) || added;
    }
    return added;
}

} // namespace

CopyPageCmd::CopyPageCmd(KendrelDoc* sourceDocument, int sourcePage, KendrelDoc* destinationDocument,
                         int destinationPage)
    : m_sourceDocument(sourceDocument), m_sourcePage(sourcePage), m_destinationDocument(destinationDocument),
      m_destinationPage(destinationPage)
{
}

CopyPageCmd::~CopyPageCmd() = default;

void CopyPageCmd::SwapLayout()
{
    const PageAt to = FindPage(m_destinationDocument, m_destinationPage);
    Page* page = to.spread ? to.spread->GetPage(to.position) : nullptr;
    if (!page || !m_layout)
        return;
    Layout current(page->GetLayout());
    page->ForwardToLayout(*m_layout);
    m_layout->Assign(current);
}

void CopyPageCmd::Do()
{
    const PageAt from = FindPage(m_sourceDocument, m_sourcePage);
    const PageAt to = FindPage(m_destinationDocument, m_destinationPage);
    if (!from.spread || !to.spread || from.spread == to.spread)
        return;
    KendrelDoc* document = m_destinationDocument;
    Spread& source = *from.spread;
    Spread& target = *to.spread;
    CmdTransaction transaction;
    transaction.Open(document);

    // A first page starts from no layers at all.
    if (to.position == 0)
        while (target.GetFirstLayer()) {
            Layer* first = target.GetFirstLayer();
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new LayerCmd(&target, LayerCmd::kDelete, 0, nullptr)));
            if (target.GetFirstLayer() == first)
                break;
        }
    const std::vector<Layer*> sourceLayers = LayersOf(source);
    for (Layer* l : sourceLayers) {
        if (!l->GetInfo() || target.FindLayerByName(l->GetInfo()->GetName()))
            continue;
        const int last = static_cast<int>(LayersOf(target).size()) - 1;
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new LayerCmd(&target, LayerCmd::kAdd, last, l->GetInfo().get())));
    }

    const CRect fromRect = source.GetPageRect(from.position);
    const CRect toRect = target.GetPageRect(to.position);
    for (Layer* l : sourceLayers) {
        Layer* paired = l->GetInfo() ? target.FindLayerByName(l->GetInfo()->GetName()) : nullptr;
        if (!paired)
            continue;
        Spread* shown = l->GetPageItem(from.position);
        if (!shown)
            shown = l->GetPageItem(0);
        const int index = shown ? m_sourceDocument->IndexOfMasterSpread(shown) : -1;
        Spread* master = index >= 0 ? document->GetMasterSpread(index) : nullptr;
        if (master && to.position < paired->GetPageSlotCount() && paired->GetPageItem(to.position) != master)
            transaction.DoDocumentCmd(
                Kernel::CPtr<DocumentCmd>(new ChangeMasterPageCmd(document, paired, to.position, master)));
        Guides vertical;
        Guides horizontal;
        const bool addedVertical = AddPageGuides(*l, fromRect, *paired, toRect, true, vertical);
        const bool addedHorizontal = AddPageGuides(*l, fromRect, *paired, toRect, false, horizontal);
        if (addedVertical || addedHorizontal)
            transaction.DoDocumentCmd(
                Kernel::CPtr<DocumentCmd>(new ReplacePageGuidesCmd(document, paired, horizontal, vertical)));
    }

    // A source index past its spread's pages reads the first page's layout.
    const Page* sourcePage = source.GetPage(from.position) ? source.GetPage(from.position) : source.GetPage(0);
    if (Page* page = target.GetPage(to.position); page && sourcePage) {
        m_layout = std::make_unique<Layout>(sourcePage->GetLayout());
        SwapLayout();
    }

    // The copies keep their place on the page.
    OnPageVisitor visitor(&source, source.GetPage(from.position), nullptr, false);
    visitor.VisitPageContent(&source);
    const Selection& objects = visitor.GetSelection();
    const O2DLtTranslate offset(toRect.left - fromRect.left, toRect.top - fromRect.top);
    for (int i = 0; i < objects.GetCount(); ++i) {
        DrawObject* object = objects.GetObjectAt(i);
        const auto* layer = object ? dynamic_cast<const Layer*>(object->GetParent()) : nullptr;
        Layer* destination = nullptr;
        for (Layer* l : LayersOf(target))
            if (layer && l->GetInfo() == layer->GetInfo())
                destination = l;
        if (!destination && layer)
            destination = target.FindLayerByName(NameOf(*layer));
        if (!destination)
            destination = target.GetTopLayer();
        std::unique_ptr<DrawObject> copy = destination ? object->Clone(false) : nullptr;
        if (!copy)
            continue;
        copy->Transform(offset);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(copy.release(), destination, false)));
    }
    transaction.Close();
}
