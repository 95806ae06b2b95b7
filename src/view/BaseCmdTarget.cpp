#include "view/BaseCmdTarget.h"

#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "platform/classlib/CRuntimeClass.h"

#include <algorithm>
#include <vector>

VT_IMPLEMENT_DYNCREATE(BaseCmdTarget, CCmdTarget)

namespace {

// Classes of higher modules, known here by name only; a class that is not
// registered has no instances, so the test answers false.
bool IsOfClassNamed(const CObject* object, const char* className)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName(className);
    return object && cls && object->IsKindOf(cls);
}

} // namespace

void BaseCmdTarget::Init(KendrelDoc* document, ICmdTargetView* view)
{
    m_document = document;
    m_view = view;
    Init();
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

bool BaseCmdTarget::SelectionIsGroupLike() const
{
    if (!IsOfClassNamed(GetCurrentTool(), "SelectTool"))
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
    if (parent && IsOfClassNamed(parent, "ThreeDObject"))
        m_view->SelectObject(parent, 1);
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
