#include "commands/pages/DeleteMasterPageCmd.h"

#include "commands/objects/AnchorUpdateHyperlinkCmd.h"
#include "commands/pages/SpreadAnchorNames.h"

#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

#include <algorithm>

namespace {
enum : int { kDeleteMastersChanged = 59 };
}

DeleteMasterPageCmd::DeleteMasterPageCmd(KendrelDoc* document, int firstIndex, int count, bool removeAnchorLinks)
    : PageCmd(document, firstIndex, count), m_removeAnchorLinks(removeAnchorLinks)
{
}

DeleteMasterPageCmd::~DeleteMasterPageCmd() = default;

void DeleteMasterPageCmd::Detach(Spread* master)
{
    auto detachFrom = [&](Spread* spread) {
        for (Layer* l = spread ? spread->GetFirstLayer() : nullptr; l; l = spread->GetNextLayer(l))
            for (int slot = 0; slot < l->GetPageSlotCount(); ++slot)
                if (l->GetPageItem(slot) == master) {
                    m_uses.push_back({l, slot, master});
                    l->SetPageItem(slot, nullptr);
                }
    };
    for (int i = 0; i < m_document->GetSpreadCount(); ++i)
        detachFrom(m_document->GetSpread(i));
    for (int i = 0; i < m_document->GetMasterSpreadCount(); ++i)
        detachFrom(m_document->GetMasterSpread(i));
}

void DeleteMasterPageCmd::Do()
{
    DocModel* model = Model();
    if (m_pageCount < 1 || !model || !m_positions.empty() || m_firstPage < 0 ||
        m_firstPage >= m_document->GetMasterSpreadCount())
        return;
    m_pageCount = std::min(m_pageCount, m_document->GetMasterSpreadCount() - m_firstPage);
    m_uses.clear();
    // While the masters are still there: their anchors' links go, the last
    // master's first, each master's named objects before its text.
    if (m_removeAnchorLinks)
        for (int i = m_firstPage + m_pageCount - 1; i >= m_firstPage; --i)
            for (const std::wstring& name : SpreadAnchorNames(m_document->GetMasterSpread(i), false)) {
                Kernel::CPtr<AnchorUpdateHyperlinkCmd> command(new AnchorUpdateHyperlinkCmd(m_document, i, name, true));
                command->Do();
                m_anchorCmds.push_back(command);
            }
    for (int i = m_firstPage + m_pageCount - 1; i >= m_firstPage; --i) {
        Detach(m_document->GetMasterSpread(i));
        m_positions.push_back(model->RemoveMasterPage(i));
    }
    m_undone = false;
    m_document->OnHint(kDeleteMastersChanged, nullptr);
}

void DeleteMasterPageCmd::Undo()
{
    if (m_pageCount < 1 || m_undone || m_positions.empty())
        return;
    for (auto it = m_positions.rbegin(); it != m_positions.rend(); ++it)
        it->Restore();
    for (auto it = m_uses.rbegin(); it != m_uses.rend(); ++it)
        it->layer->SetPageItem(it->slot, it->master);
    for (const auto& command : m_anchorCmds)
        command->Undo();
    m_undone = true;
    m_document->OnHint(kDeleteMastersChanged, nullptr);
}

void DeleteMasterPageCmd::Redo()
{
    if (m_pageCount < 1 || !m_undone)
        return;
    for (const auto& command : m_anchorCmds)
        command->Redo();
    for (const Use& use : m_uses)
        use.layer->SetPageItem(use.slot, nullptr);
    for (PagePosition& position : m_positions)
        position.Remove();
    m_undone = false;
    m_document->OnHint(kDeleteMastersChanged, nullptr);
}
