#include "commands/pages/PageSizeCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "commands/pages/OrientPageCmd.h"
#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "visitors/HeaderFooterVisitor.h"
#include "visitors/PageSizeChangeVisitor.h"

namespace {

DocModel* ModelOf(const KendrelDoc* document)
{
    return document ? dynamic_cast<DocModel*>(document->GetDocModel()) : nullptr;
}

// The model's page as the pages show it.
CSize ShownPageSize(const DocModel& model)
{
    CSize size;
    model.GetPageSize(size);
    if (model.IsLandscape())
        size = CSize(size.cy, size.cx);
    return size;
}

} // namespace

PageSizeCmd::PageSizeCmd(KendrelDoc* document, bool portrait, bool resizeObjects)
    : m_document(document), m_portrait(portrait), m_resizeObjects(resizeObjects)
{
}

void PageSizeCmd::Capture(ObjectPositions& positions) const
{
    Selection objects(m_document);
    for (bool masters : {false, true})
        for (int i = 0; i < (masters ? m_document->GetMasterSpreadCount() : m_document->GetSpreadCount()); ++i)
            if (Spread* spread = masters ? m_document->GetMasterSpread(i) : m_document->GetSpread(i))
                for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l))
                    for (Tree* t = l->GetFirstChild(); t; t = t->GetNextSibling())
                        if (DrawObject* object = DrawObject::AsDrawObject(t))
                            objects.Add(object);
    positions.CaptureOnly(objects, true);
}

void PageSizeCmd::Turn(bool portrait, bool restoreSpreads)
{
    DocModel* model = ModelOf(m_document);
    if (!model)
        return;
    model->SetOrientation(portrait, true);
    if (restoreSpreads)
        for (int i = 0; i < m_document->GetSpreadCount() && i < static_cast<int>(m_spreadLandscape.size()); ++i) {
            Spread* spread = m_document->GetSpread(i);
            if (spread && spread->GetPageCount() > 0 &&
                spread->GetPage(0)->IsLandscape() != m_spreadLandscape[static_cast<size_t>(i)]) {
                OrientPageCmd turn(m_document, spread, m_spreadLandscape[static_cast<size_t>(i)]);
                turn.Redo();
            }
        }
}

void PageSizeCmd::Do()
{
    DocModel* model = ModelOf(m_document);
    if (!model)
        return;
    m_oldPortrait = model->IsPortrait();
    m_spreadLandscape.clear();
    for (int i = 0; i < m_document->GetSpreadCount(); ++i) {
        const Spread* spread = m_document->GetSpread(i);
        m_spreadLandscape.push_back(spread && spread->GetPageCount() > 0 && spread->GetPage(0)->IsLandscape());
    }
    Capture(m_before);
    const CSize before = ShownPageSize(*model);
    Turn(m_portrait, false);
    for (int i = 0; i < m_document->GetMasterSpreadCount(); ++i)
        if (Spread* master = m_document->GetMasterSpread(i)) {
            HeaderFooterVisitor frames;
            frames.VisitMasterSpread(master);
            frames.FitToPages();
        }
    if (const CSize after = ShownPageSize(*model); m_resizeObjects && after != before) {
        PageSizeChangeVisitor scale(m_document, after, before);
        scale.VisitDocument(m_document);
    }
    Capture(m_after);
}

void PageSizeCmd::Undo()
{
    Turn(m_oldPortrait, true);
    ApplyPositions(m_before);
    if (m_document)
        m_document->OnHint(CmdHint::kSecondary, nullptr);
}

void PageSizeCmd::Redo()
{
    Turn(m_portrait, false);
    ApplyPositions(m_after);
    if (m_document)
        m_document->OnHint(CmdHint::kSecondary, nullptr);
}
