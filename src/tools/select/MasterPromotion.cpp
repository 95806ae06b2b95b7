#include "tools/select/MasterPromotion.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/PromoteMasterPageObjectCmd.h"
#include "document/Layer.h"
#include "document/MasterProxy.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "objects/Symbiote.h"
#include "objects/text/Frame.h"
#include "view/KendrelView.h"

#include <algorithm>

namespace {

bool OnMasterSpread(DrawObject* object)
{
    auto* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    return spread && spread->IsMasterSpread();
}

// Every object of the selection, a text frame replaced by its whole chain
// (each chain once): the copies of a chain go back together.
Selection WithWholeChains(const Selection& selection)
{
    Selection out(selection.GetDocument());
    for (const Selection::Entry& e : selection.GetEntries()) {
        auto* frame = dynamic_cast<Frame*>(e.object);
        if (!frame) {
            out.Add(e.object, false, e.subIndex);
            continue;
        }
        while (Frame* previous = frame->GetPreviousFrame())
            frame = previous;
        for (; frame; frame = frame->GetNextFrame())
            out.Add(frame, false, e.subIndex);
    }
    return out;
}

} // namespace

Symbiote* MasterPromotion::LinkOfCopy(const DrawObject* object)
{
    if (!object || OnMasterSpread(const_cast<DrawObject*>(object)))
        return nullptr;
    for (const Kernel::CPtr<Symbiote>& s : object->GetSymbiotes())
        if (s->GetKind() == Symbiote::REL_PROMOTED_MASTER && s->IsActive() &&
            s->GetRole(object) == Symbiote::ROLE_OBJECT2)
            return s.get();
    return nullptr;
}

bool MasterPromotion::AllPromotedCopies(const Selection& selection)
{
    return !selection.IsEmpty() && std::all_of(selection.GetEntries().begin(), selection.GetEntries().end(),
                                               [](const Selection::Entry& e) { return IsPromotedCopy(e.object); });
}

bool MasterPromotion::CanPromote(const MasterProxy* proxy)
{
    if (!proxy || proxy->GetCount() == 0 || !proxy->GetPageLayer() || !proxy->GetPageLayer()->IsEditable())
        return false;
    auto* masterLayer = dynamic_cast<Layer*>(proxy->GetFirstObject()->GetLayer());
    return !masterLayer || masterLayer->IsEditable();
}

bool MasterPromotion::Promote(KendrelView& view)
{
    MasterProxy* proxy = view.GetMasterProxy();
    if (!CanPromote(proxy))
        return false;
    KendrelDoc* document = view.GetDocument();
    Layer* layer = proxy->GetPageLayer();
    Selection masters(proxy->GetSelection());
    Kernel::CPtr<PromoteMasterPageObjectCmd> command(new PromoteMasterPageObjectCmd(document, layer, layer));
    CmdTransaction transaction;
    transaction.Open(document);
    transaction.DoSelectionCmd(command, masters);
    view.EndMasterEdit();
    const Selection copies = command->GetNewObjects();
    if (!copies.IsEmpty())
        view.SelectObjects(copies, true, true);
    transaction.Close();
    return !copies.IsEmpty();
}

bool MasterPromotion::Revert(KendrelView& view, const Selection& selection)
{
    if (!AllPromotedCopies(selection))
        return false;
    KendrelDoc* document = view.GetDocument();
    Selection work = WithWholeChains(selection);
    CmdTransaction transaction;
    transaction.Open(document);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new RevertMasterPageObjectCmd(document)), work);
    view.ClearSelection(false);
    transaction.Close();
    return true;
}

std::vector<Kernel::CPtr<Symbiote>> MasterPromotion::CopiesOfMaster(const DrawObject* master, int limit)
{
    std::vector<Kernel::CPtr<Symbiote>> links;
    if (!master || !OnMasterSpread(const_cast<DrawObject*>(master)))
        return links;
    for (const Kernel::CPtr<Symbiote>& s : master->GetSymbiotes())
        if (s->GetKind() == Symbiote::REL_PROMOTED_MASTER && s->IsActive() &&
            s->GetRole(master) == Symbiote::ROLE_OBJECT1)
            links.push_back(s);
    std::stable_sort(links.begin(), links.end(), [](const auto& a, const auto& b) { return a->GetPage() < b->GetPage(); });
    if (limit >= 0 && int(links.size()) > limit)
        links.resize(size_t(limit));
    return links;
}

bool MasterPromotion::RevertLinks(KendrelView& view, const std::vector<Kernel::CPtr<Symbiote>>& links, int index)
{
    KendrelDoc* document = view.GetDocument();
    Selection copies(document);
    std::vector<Kernel::CPtr<Symbiote>> loose;
    for (int i = 0; i < int(links.size()); ++i) {
        if (index >= 0 && i != index)
            continue;
        const Kernel::CPtr<Symbiote>& link = links[size_t(i)];
        DrawObject* copy = link->GetObject(Symbiote::ROLE_OBJECT2);
        if (copy && copy->GetSpread())
            copies.Add(copy, false, link->GetPage());
        else
            loose.push_back(link);
    }
    if (copies.IsEmpty() && loose.empty())
        return false;
    CmdTransaction transaction;
    transaction.Open(document);
    // A link that no longer reaches its copy on a page is undone on its own.
    for (const Kernel::CPtr<Symbiote>& link : loose) {
        Selection one(document);
        // The copy, off every page, is not deleted again: only the link goes.
        if (DrawObject* copy = link->GetObject(Symbiote::ROLE_OBJECT2))
            one.Add(copy);
        Selection work = WithWholeChains(one);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new RevertMasterPageObjectCmd(document, link.get())), work);
    }
    if (!copies.IsEmpty()) {
        Selection work = WithWholeChains(copies);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new RevertMasterPageObjectCmd(document)), work);
        view.ClearSelection(false);
    }
    transaction.Close();
    return true;
}
