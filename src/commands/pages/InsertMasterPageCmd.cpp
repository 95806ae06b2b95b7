#include "commands/pages/InsertMasterPageCmd.h"

#include "attributes/WebPageProperties.h"
#include "commands/CmdHints.h"
#include "commands/pages/TemplatePages.h"
#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "web/export/code/HTMLAnnotationListOwner.h"

#include <algorithm>

namespace {
enum : int { kInsertMastersChanged = 59 };
}

InsertMasterPageCmd::InsertMasterPageCmd(KendrelDoc* document, std::wstring name, bool twoPages, int firstIndex,
                                         int count)
    : PageCmd(document, firstIndex, count), m_name(std::move(name)), m_twoPages(twoPages)
{
}

InsertMasterPageCmd::InsertMasterPageCmd(KendrelDoc* document, std::wstring name, bool twoPages, int firstIndex,
                                         int sourceIndex, bool copyObjects, int count, bool copyAttachedHtml)
    : PageCmd(document, firstIndex, count), m_name(std::move(name)), m_twoPages(twoPages),
      m_sourceIndex(sourceIndex), m_copyObjects(copyObjects), m_copyAttachedHtml(copyAttachedHtml)
{
}

void InsertMasterPageCmd::CopyFrom(const Spread& source, Spread& master) const
{
    master.TakeFirstPageSize(source);
    master.RemoveAllLayers();
    for (Layer* from = source.GetFirstLayer(); from; from = source.GetNextLayer(from)) {
        auto* into = new Layer(std::make_shared<LayerInfo>(*from->GetInfo()), master.GetPageCount());
        master.AppendChild(into);
        // Without the objects a copy takes no guides either.
        if (!m_copyObjects)
            continue;
        TemplatePages::CopyLayerObjects(*from, *into);
        for (bool vertical : {true, false}) {
            int32_t position = 0;
            for (int i = 0; from->GetGuide(vertical, i, position); ++i)
                into->AddGuide(vertical, position);
        }
    }
    if (m_copyAttachedHtml)
        static_cast<HTMLAnnotationListOwner&>(master).CopyFrom(source);
    if (m_copyBackground) {
        const IPageBackground* background = source.GetWebPageProperties().GetBackground();
        master.GetWebPageProperties().SetBackground(background ? background->ClonePageBackground() : nullptr);
    }
}

void InsertMasterPageCmd::Do()
{
    DocModel* model = Model();
    if (m_pageCount < 1 || !model || !m_positions.empty())
        return;
    m_firstPage = std::clamp(m_firstPage, 0, m_document->GetMasterSpreadCount());
    // Taken before any insertion moves it.
    const Spread* source = m_sourceIndex >= 0 ? m_document->GetMasterSpread(m_sourceIndex) : nullptr;
    for (int i = m_firstPage; i < m_firstPage + m_pageCount; ++i) {
        m_positions.push_back(model->InsertMasterPages(i, m_name, m_twoPages));
        if (Spread* master = m_document->GetMasterSpread(i); source && master)
            CopyFrom(*source, *master);
    }
    m_undone = false;
    m_document->OnHint(kInsertMastersChanged, nullptr);
}

void InsertMasterPageCmd::Undo()
{
    if (m_pageCount < 1 || m_undone || m_positions.empty())
        return;
    RemovePositions();
    m_undone = true;
    m_document->OnHint(kInsertMastersChanged, nullptr);
}

void InsertMasterPageCmd::Redo()
{
    if (m_pageCount < 1 || !m_undone)
        return;
    RestorePositions();
    m_undone = false;
    m_document->OnHint(kInsertMastersChanged, nullptr);
}
