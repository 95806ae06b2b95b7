#include "commands/objects/PromoteMasterPageObjectCmd.h"

#include "commands/CmdHints.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ArrangeSelectionCmd.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/objects/ObjectClones.h"
#include "commands/objects/SelectionWalk.h"
#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <algorithm>
#include <memory>
#include <vector>

PromoteMasterPageObjectCmd::PromoteMasterPageObjectCmd(KendrelDoc* document, Layer* target, DrawObject* owner)
    : m_target(target), m_owner(owner), m_newObjects(document), m_document(document)
{
}

O2DLtGeneral PromoteMasterPageObjectCmd::MasterPlacementTransform(const Spread* spread, int page,
                                                                  const Spread* master)
{
    if (!spread || !master || page < 0 || page >= spread->GetPageCount() || !spread->GetPage(page) ||
        master->GetPageCount() == 0)
        return O2DLtGeneral();
    const CRect onPage = spread->GetPageRect(page);
    const CRect ofMaster = master->GetPageRect(0);
    return O2DLtTranslate(onPage.left - ofMaster.left, onPage.top - ofMaster.top);
}

void PromoteMasterPageObjectCmd::Register(Symbiote& link)
{
    // The owner (the link's layer) and both objects list it, once each.
    link.NotifyOthersMoved(nullptr, true);
}

void PromoteMasterPageObjectCmd::Unregister(Symbiote& link)
{
    link.NotifyOthersChanged(nullptr, true);
}

void PromoteMasterPageObjectCmd::Hints() const
{
    if (!m_document)
        return;
    m_document->OnHint(kMasterObjectsChanged, nullptr);
    m_document->OnHint(kAll, nullptr);
}

void PromoteMasterPageObjectCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Spread* spread = m_target ? SpreadOf(m_target) : nullptr;
    if (!m_document || !spread || !m_links.empty())
        return;
    auto* model = dynamic_cast<DocModel*>(m_document->GetDocModel());
    const int firstPage = model ? model->GetFirstPageOfSpread(spread) : 0;
    CmdTransaction transaction;
    transaction.Open(m_document);
    std::vector<const Selection::Entry*> entries;
    std::vector<DrawObject*> sources;
    for (const Selection::Entry& e : selection.GetEntries())
        if (e.object) {
            entries.push_back(&e);
            sources.push_back(e.object);
        }
    // Copied together, a connector stays joined to the copies of what it
    // joined; one by one only when the copy of the whole cannot be had.
    std::vector<std::unique_ptr<DrawObject>> together = ObjectClones::Clone(sources, m_document);
    const bool joined = together.size() == sources.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        const Selection::Entry& e = *entries[i];
        DrawObject* source = e.object;
        std::unique_ptr<DrawObject> clone;
        if (joined) {
            clone = std::move(together[i]);
        } else if (std::vector<std::unique_ptr<DrawObject>> alone = ObjectClones::Clone({source}, m_document);
                   !alone.empty()) {
            clone = std::move(alone.front());
        }
        if (!clone)
            continue;
        DrawObject* copy = clone.release();
        const int page = e.subIndex;
        O2DLtGeneral place = MasterPlacementTransform(spread, page, SpreadOf(source));
        const CPoint attach = source->GetAttachOffsets();
        place *= O2DLtTranslate(source->IsAttachedToRight() ? attach.x : 0, source->IsAttachedToBottom() ? attach.y : 0);
        copy->Transform(place);
        m_links.emplace_back(new Symbiote(m_owner, firstPage + std::max(page, 0), source, copy,
                                          Symbiote::REL_PROMOTED_MASTER, true));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(copy, m_target, false)));
        // The offsets are in its place already.
        copy->SetAttachOffsets(0, 0);
        m_newObjects.Add(copy, false, page);
    }
    if (!m_newObjects.IsEmpty())
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(ArrangeSelectionCmd::kToBack)),
                                   m_newObjects);
    Redo();
    transaction.Close();
}

void PromoteMasterPageObjectCmd::Redo()
{
    for (auto& link : m_links)
        Register(*link);
    Hints();
}

void PromoteMasterPageObjectCmd::Undo()
{
    for (auto& link : m_links)
        Unregister(*link);
    Hints();
}

RevertMasterPageObjectCmd::RevertMasterPageObjectCmd(KendrelDoc* document, Symbiote* link) : m_document(document)
{
    if (link)
        m_links.emplace_back(link);
}

void RevertMasterPageObjectCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Selection copies(m_document);
    for (const Selection::Entry& e : selection.GetEntries()) {
        DrawObject* o = e.object;
        if (!o || !o->GetSpread())
            continue;
        copies.Add(o, false, e.subIndex);
        if (Kernel::CPtr<Symbiote> link = o->FindSymbiote(Symbiote::REL_PROMOTED_MASTER);
            link && std::find(m_links.begin(), m_links.end(), link) == m_links.end())
            m_links.push_back(link);
    }
    CmdTransaction transaction;
    transaction.Open(m_document);
    if (!copies.IsEmpty())
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), copies);
    Redo();
    transaction.Close();
}

void RevertMasterPageObjectCmd::Run(bool registering)
{
    Selection sources(m_document);
    for (auto& link : m_links) {
        if (DrawObject* source = link->GetObject(Symbiote::ROLE_OBJECT1))
            sources.Add(source);
        if (registering)
            PromoteMasterPageObjectCmd::Register(*link);
        else
            PromoteMasterPageObjectCmd::Unregister(*link);
    }
    if (!m_document)
        return;
    m_document->OnHint(CmdHint::kHideFeedback, &sources);
    m_document->OnHint(CmdHint::kShowFeedback, &sources);
    m_document->OnHint(PromoteMasterPageObjectCmd::kMasterObjectsChanged, nullptr);
    m_document->OnHint(PromoteMasterPageObjectCmd::kAll, nullptr);
}

void RevertMasterPageObjectCmd::Redo()
{
    Run(false);
}

void RevertMasterPageObjectCmd::Undo()
{
    Run(true);
}
