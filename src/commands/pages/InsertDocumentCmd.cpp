#include "commands/pages/InsertDocumentCmd.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "commands/objects/ObjectClones.h"
#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/pages/InsertPageCmd.h"
#include "commands/pages/LayerCmd.h"
#include "commands/pages/OrientPageCmd.h"
#include "commands/pages/PageLookup.h"
#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "objects/shapes/GroupObject.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "visitors/OnPageVisitor.h"

InsertDocumentCmd::InsertDocumentCmd(KendrelDoc* document, int pageIndex, int position, bool groupPerPage,
                                     bool takeSourcePageSize, std::shared_ptr<KendrelDoc> source)
    : m_document(document), m_source(std::move(source)), m_pageIndex(pageIndex), m_position(position),
      m_groupPerPage(groupPerPage), m_takeSourcePageSize(takeSourcePageSize)
{
}

int InsertDocumentCmd::InsertPages(CmdTransaction& transaction)
{
    const int sourcePages = m_source->GetPageCount();
    m_pagesInserted = sourcePages - (m_position == kOnto ? 1 : 0);
    const int at = m_pageIndex + (m_position == kBefore ? 0 : 1);
    const auto* target = dynamic_cast<const DocModel*>(m_document->GetDocModel());
    const auto* source = dynamic_cast<const DocModel*>(m_source->GetDocModel());
    if (target && target->IsFacing()) {
        // The source's pages keep their sides: a blank page first when they
        // would not, and one more after an odd number so that the pages
        // after them keep theirs.
        if (source && source->IsFacing() && sourcePages > 1 &&
            source->IsRightHandPage(0) != target->IsRightHandPage(at)) {
            ++m_pagesInserted;
            ++m_pageIndex;
        }
        if (m_pagesInserted % 2 != 0 && at < m_document->GetPageCount())
            ++m_pagesInserted;
    }
    if (m_pagesInserted > 0) {
        Spread* master = m_document->GetMasterSpreadCount() > 0 ? m_document->GetMasterSpread(0) : nullptr;
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new InsertPageCmd(m_document, master, at, m_pagesInserted)));
    }
    return m_pageIndex + (m_position == kAfter ? 1 : 0);
}

void InsertDocumentCmd::Do()
{
    if (!m_document || !m_source || m_pageIndex < 0 || m_pageIndex >= std::max(m_document->GetPageCount(), 1))
        return;
    CmdTransaction transaction;
    transaction.Open(m_document);
    const int first = InsertPages(transaction);
    for (int i = 0; i < m_source->GetPageCount(); ++i)
        CopyPage(transaction, first + i, i);
    transaction.Close();
    m_source.reset();
}

void InsertDocumentCmd::CopyPage(CmdTransaction& transaction, int targetPage, int sourcePage)
{
    const PageAt from = FindPage(m_source.get(), sourcePage);
    if (!from.spread)
        return;
    if (m_groupPerPage || from.spread->GetLayerCount() == 1) {
        CopyLayer(transaction, targetPage, sourcePage, nullptr);
        return;
    }
    for (Layer* l = from.spread->GetFirstLayer(); l; l = from.spread->GetNextLayer(l))
        CopyLayer(transaction, targetPage, sourcePage, l);
}

void InsertDocumentCmd::CopyLayer(CmdTransaction& transaction, int targetPage, int sourcePage, Layer* layer)
{
    const PageAt from = FindPage(m_source.get(), sourcePage);
    const PageAt to = FindPage(m_document, targetPage);
    Page* sourceRecord = from.spread ? from.spread->GetPage(from.position) : nullptr;
    Page* targetRecord = to.spread ? to.spread->GetPage(to.position) : nullptr;
    if (!sourceRecord || !targetRecord)
        return;
    OnPageVisitor visitor(from.spread, sourceRecord, layer, false);
    visitor.VisitPageContent(from.spread);
    const Selection& objects = visitor.GetSelection();
    if (objects.IsEmpty())
        return;

    if (m_takeSourcePageSize) {
        // The page takes the source page's size and orientation, as undoable
        // steps of their own.
        const CRect size = sourceRecord->GetRawRect();
        if (targetRecord->GetRawRect().Size() != size.Size())
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
                new ChangePageSizeCmd(m_document, to.spread, size.Width(), size.Height())));
        if (targetRecord->IsLandscape() != sourceRecord->IsLandscape())
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
                new OrientPageCmd(m_document, to.spread, sourceRecord->IsLandscape())));
    }
    const CRect fromRect = from.spread->GetPageRect(from.position);
    const CRect toRect = to.spread->GetPageRect(to.position);
    const O2DLtTranslate offset(toRect.left - fromRect.left, toRect.top - fromRect.top);

    Layer* destination = to.spread->GetTopLayer();
    if (layer && layer->GetInfo()) {
        // A layer of its own, under a name (and colour) the spread does not use yet.
        LayerInfo info(*layer->GetInfo());
        if (info.GetName().empty() || to.spread->FindLayerByName(info.GetName()))
            info.SetName(to.spread->MakeUniqueLayerName(false));
        for (Layer* l = to.spread->GetFirstLayer(); l; l = to.spread->GetNextLayer(l))
            if (l->GetInfo() && l->GetInfo()->GetColour() == info.GetColour())
                info.SetColour((info.GetColour() + 0x3F1F7F) & 0xFFFFFF);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new LayerCmd(to.spread, LayerCmd::kAdd, to.spread->GetLayerCount() - 1, &info)));
        if (Layer* added = to.spread->FindLayerByName(info.GetName()))
            destination = added;
    }
    if (!destination)
        return;
    // Copied through the document's clone visitors where there are some, so
    // that the copies' resources are the target's.
    std::vector<DrawObject*> sources;
    for (int i = 0; i < objects.GetCount(); ++i)
        sources.push_back(objects.GetObjectAt(i));
    std::vector<std::unique_ptr<DrawObject>> copies = ObjectClones::Clone(sources, m_document);
    std::vector<DrawObject*> made;
    for (const auto& copy : copies)
        made.push_back(copy.get());
    m_chains.Relink(made, sources);
    FrameChains::MoveStoriesTo(made, m_document->GetStoryRoot());
    GroupObject* group = m_groupPerPage && copies.size() >= 2 ? new GroupObject() : nullptr;
    for (std::unique_ptr<DrawObject>& copy : copies) {
        if (!copy)
            continue;
        copy->Transform(offset);
        if (group)
            group->AppendChild(copy.release());
        else
            transaction.DoDocumentCmd(
                Kernel::CPtr<DocumentCmd>(new InsertObject(copy.release(), destination, false)));
    }
    if (group) {
        group->NormaliseOrigin();
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(group, destination, false)));
    }
}
