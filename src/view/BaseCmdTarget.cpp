#include "view/BaseCmdTarget.h"

#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "platform/classlib/CRuntimeClass.h"

#include <algorithm>
#include <cstring>
#include <vector>

VT_IMPLEMENT_DYNCREATE(BaseCmdTarget, CCmdTarget)

bool BaseCmdTarget::IsObjectOfClass(const CObject* object, const char* className)
{
    // By name along the class's own bases: abstract bases are never
    // registered for creation, yet they are what the tests name.
    for (const CRuntimeClass* cls = object ? object->GetRuntimeClass() : nullptr; cls; cls = cls->m_pBaseClass)
        if (std::strcmp(cls->m_lpszClassName, className) == 0)
            return true;
    return false;
}

void BaseCmdTarget::Init(KendrelDoc* document, ICmdTargetView* view)
{
    m_document = document;
    m_view = view;
    Init();
}

bool BaseCmdTarget::OnCmdMsg(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo)
{
    if (nCode == CN_UPDATE_COMMAND_UI && pExtra) {
        auto* bar = dynamic_cast<CCommandBarCmdUI*>(static_cast<CCmdUI*>(pExtra));
        if (bar && bar->m_executeId > 0)
            nID = static_cast<uint32_t>(bar->m_executeId);
    }
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void BaseCmdTarget::SelectSplitButtonItem(CCmdUI* pCmdUI, uint32_t id)
{
    auto* bar = dynamic_cast<CCommandBarCmdUI*>(pCmdUI);
    if (!bar || std::find(bar->m_popupIds.begin(), bar->m_popupIds.end(), id) == bar->m_popupIds.end())
        return;
    bar->m_executeId = static_cast<int>(id);
    bar->m_iconId = static_cast<int>(id);
}

KendrelView* BaseCmdTarget::GetView() const
{
    return m_view ? m_view->GetKendrelView() : nullptr;
}

TileEngine* BaseCmdTarget::GetTileEngine() const
{
    return m_view ? m_view->GetTileEngine() : nullptr;
}

Selection* BaseCmdTarget::GetSelection() const
{
    return m_view ? m_view->GetSelection() : nullptr;
}

DrawObject* BaseCmdTarget::GetSingleSelectedObject() const
{
    Selection* selection = GetSelection();
    return selection ? selection->GetSingleObject() : nullptr;
}

BaseCmdTarget* BaseCmdTarget::GetCurrentTool() const
{
    return m_view ? m_view->GetCurrentTool() : nullptr;
}

Story::CRoot* BaseCmdTarget::GetStoryRoot() const
{
    return m_document ? m_document->GetStoryRoot() : nullptr;
}

bool BaseCmdTarget::IsCurrentToolOf(const char* className) const
{
    return IsObjectOfClass(GetCurrentTool(), className);
}

bool BaseCmdTarget::SelectionIsGroupLike() const
{
    if (!IsCurrentToolOf("SelectTool"))
        return true;
    Selection* selection = GetSelection();
    if (!selection)
        return false;
    if (selection->GetCount() > 1 || selection->GetMode())
        return true;
    DrawObject* single = selection->GetSingleObject();
    return single && single->IsGroup();
}

bool BaseCmdTarget::IsObjectUnderCursor() const
{
    TileEngine* engine = GetTileEngine();
    CPoint paper;
    if (!engine || !m_view->GetCursorPaperPoint(paper))
        return false;
    std::vector<DrawObject*> hits;
    engine->HitTestPoint(hits, paper);
    return std::any_of(hits.begin(), hits.end(), [](DrawObject* o) { return o && !o->IsInnerSpread(); });
}

void BaseCmdTarget::SelectEnclosingThreeDObject()
{
    DrawObject* single = GetSingleSelectedObject();
    DrawObject* parent = single ? single->GetDrawParent() : nullptr;
    if (parent && IsObjectOfClass(parent, "ThreeDObject"))
        m_view->SelectObject(parent, 0);
}

void BaseCmdTarget::DeselectInnerSpreadChildren()
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    for (int i = selection->GetCount() - 1; i >= 0; --i) {
        DrawObject* object = selection->GetObjectAt(i);
        DrawObject* inner = object ? object->GetParentInnerSpread() : nullptr;
        // An inner spread answers itself; it stays.
        if (inner && inner != object && selection->IndexOf(inner) >= 0)
            selection->RemoveAt(i);
    }
}
