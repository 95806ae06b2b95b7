// The selection tool's keyboard and its own commands.
#include "tools/select/SelectTool.h"

#include "document/Layer.h"
#include "document/MasterProxy.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "objects/Symbiote.h"
#include "platform/classlib/CCmdUI.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/select/SelectEdits.h"
#include "tools/select/MasterPromotion.h"
#include "tools/select/SelectHitTest.h"
#include "tools/select/SelectNavigator.h"
#include "view/IViewHost.h"
#include "view/KendrelView.h"

#include <cstring>

VT_BEGIN_MESSAGE_MAP(SelectTool, GuideTool)
VT_ON_COMMAND(SelectTool::kCmdSelectAll, OnSelectAll)
VT_ON_COMMAND(SelectTool::kCmdSelectSimilar, OnSelectSimilar)
VT_ON_UPDATE_COMMAND_UI(SelectTool::kCmdSelectSimilar, OnUpdateSelectSimilar)
VT_ON_COMMAND(SelectTool::kCmdDeleteObject, OnDeleteObject)
VT_ON_UPDATE_COMMAND_UI(SelectTool::kCmdDeleteObject, OnUpdateDeleteObject)
VT_ON_COMMAND(SelectTool::kCmdFocusView, OnFocusView)
VT_ON_COMMAND(SelectTool::kCmdSelectParent, OnSelectParent)
VT_ON_UPDATE_COMMAND_UI(SelectTool::kCmdSelectParent, OnUpdateSelectParent)
VT_ON_COMMAND(SelectTool::kCmdEditOnMasterPage, OnEditOnMasterPage)
VT_ON_UPDATE_COMMAND_UI(SelectTool::kCmdEditOnMasterPage, OnUpdateEditOnMasterPage)
VT_ON_COMMAND(SelectTool::kCmdPromoteFromMaster, OnPromoteFromMaster)
VT_ON_UPDATE_COMMAND_UI(SelectTool::kCmdPromoteFromMaster, OnUpdatePromoteFromMaster)
VT_ON_COMMAND(SelectTool::kCmdRevertToMaster, OnRevertToMaster)
VT_ON_UPDATE_COMMAND_UI(SelectTool::kCmdRevertToMaster, OnUpdateRevertToMaster)
VT_ON_COMMAND_RANGE(SelectTool::kCmdRevertPromotionFirst, SelectTool::kCmdRevertPromotionAll, OnRevertPromotion)
VT_END_MESSAGE_MAP()

namespace {

enum : uint32_t { kKeyEnd = 0x23, kKeyHome = 0x24, kKeyLeft = 0x25, kKeyUp = 0x26, kKeyRight = 0x27, kKeyDown = 0x28,
                  kKeyDelete = 0x2E, kKeyMenu = 0x12 };
enum : int { kHintSelectionChanged = 3, kHintGroupSelect = 16 };

bool IsKeyTargetOfClass(const DrawObject* object, const char* name)
{
    for (const CRuntimeClass* c = object->GetRuntimeClass(); c; c = c->m_pBaseClass)
        if (std::strcmp(c->m_lpszClassName, name) == 0)
            return true;
    return false;
}

} // namespace

// --- Keys ---

void SelectTool::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags)
{
    switch (key) {
    case kKeyHome:
    case kKeyEnd:
        KeyNavigate(static_cast<int>(key));
        break;
    case kKeyLeft:
    case kKeyUp:
    case kKeyRight:
    case kKeyDown:
        if (!m_dragging)
            Nudge(key, static_cast<int>(repeat ? repeat : 1));
        break;
    case kKeyDelete:
        if (!m_dragging)
            DeleteSelection();
        break;
    default:
        break;
    }
}

void SelectTool::OnKeyUp(uint32_t, uint32_t, uint32_t)
{
    EndNudgeFeedbackHold();
}

void SelectTool::OnChar(uint32_t code, uint32_t, uint32_t)
{
    KeyNavigate(static_cast<int>(code));
}

void SelectTool::OnSysKeyDown(uint32_t key, uint32_t, uint32_t)
{
    Selection* selection = GetSelection();
    if (key == kKeyMenu && m_dragMode == SelectHit::kResizeHandle && !m_dragging && selection &&
        selection->AllOnOneParent()) {
        m_dragMode = SelectHit::kRotateHandle;
        UpdateCursor();
    }
}

void SelectTool::OnSysKeyUp(uint32_t key, uint32_t, uint32_t)
{
    Selection* selection = GetSelection();
    if (key == kKeyMenu && m_dragMode == SelectHit::kRotateHandle && m_hitHandle >= 0 && !m_dragging && selection &&
        selection->AllOnOneParent()) {
        m_dragMode = SelectHit::kResizeHandle;
        UpdateCursor();
    }
}

int SelectTool::KeyNavigate(int code)
{
    Selection* selection = GetSelection();
    KendrelView* view = GetView();
    if (!selection || !view || m_dragging || (!IsGroupSelectMode() && !selection->IsEmpty()))
        return 0;
    // "$" and "#" stand for Home and End.
    if (code == '$')
        code = SelectNavigator::kHome;
    else if (code == '#')
        code = SelectNavigator::kEnd;
    const bool shift = Window().IsKeyDown(kVkShift);
    if (code == '+' || code == '-') {
        if (selection->AnyGroupedOrInline())
            return 0;
        SendCommand(code == '+' ? (shift ? kCmdBringToFront : kCmdForwardOne) : (shift ? kCmdSendToBack : kCmdBackOne));
        return 1;
    }
    std::vector<DrawObject*> selected;
    for (const Selection::Entry& e : selection->GetEntries())
        selected.push_back(e.object);
    const SelectNavigator nav(GetAppSettingBool(L"Edit All Layers", true),
                              [view](Layer* layer) { return view->GetCurrentLayer(dynamic_cast<Spread*>(layer->GetSpread())) == layer; });
    DrawObject* target = nav.Target(code, shift, selection->GetSingleObject(), selected, view->GetCurrentSpread());
    if (!target)
        return 0;
    view->SelectObject(target, true);
    if (auto* current = dynamic_cast<SelectTool*>(ToolView::GetCurrentTool(view)))
        current->SetGroupSelectMode(true, true);
    if (KendrelDoc* document = GetDocument())
        document->OnHint(kHintSelectionChanged, nullptr);
    return 1;
}

void SelectTool::Nudge(uint32_t key, int count)
{
    Selection* selection = GetSelection();
    KendrelDoc* document = GetDocument();
    if (!selection || !document || selection->IsEmpty() || selection->AnyObjectLocked())
        return;
    BeginNudgeFeedbackHold();
    const bool horizontal = key == kKeyLeft || key == kKeyRight;
    if (key == kKeyLeft || key == kKeyUp)
        count = -count;
    const int32_t distance = document->GetNudgeDistance();
    if (Window().IsKeyDown(kVkShift)) {
        // The transform tab's reference point is the top-left corner until
        // that tab says otherwise.
        SelectEdits::NudgeResize(*selection, horizontal, count, distance, GetAppSettingBool(L"Aspect Locked", false),
                                 0, 0);
    } else {
        SelectEdits::Nudge(*selection, horizontal ? count : 0, horizontal ? 0 : count, distance);
    }
}

void SelectTool::BeginNudgeFeedbackHold()
{
    if (m_nudgeFeedbackHidden)
        return;
    m_nudgeFeedbackHidden = true;
    HideFeedback();
}

void SelectTool::EndNudgeFeedbackHold()
{
    if (!m_nudgeFeedbackHidden)
        return;
    m_nudgeFeedbackHidden = false;
    ShowFeedback();
}

// --- Selection modes and edits ---

bool SelectTool::IsGroupSelectMode() const
{
    const Selection* selection = GetSelection();
    return selection && selection->IsGroupLike();
}

void SelectTool::SetGroupSelectMode(bool on, bool redraw)
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsGroupLike() == on)
        return;
    if (redraw)
        HideFeedback();
    selection->SetMode(on);
    if (redraw)
        ShowFeedback();
    if (on)
        if (KendrelDoc* document = GetDocument())
            document->OnHint(kHintGroupSelect, nullptr);
}

void SelectTool::DeleteSelection()
{
    if (Selection* selection = GetSelection())
        SelectEdits::DeleteSelection(*selection);
}

void SelectTool::SelectSameKindAtPoint(uint32_t flags, CPoint paper)
{
    KendrelView* view = GetView();
    TileEngine* engine = GetTileEngine();
    Selection* selection = GetSelection();
    if (!view || !engine || !selection)
        return;
    view->EndMasterEdit();
    const bool replace = !(flags & kMkShift);
    std::vector<DrawObject*> found;
    engine->HitTestPoint(found, paper);
    if (found.empty()) {
        if (replace)
            view->ClearSelection(false);
        return;
    }
    const auto similar = SelectEdits::FindSimilar(found.front(), GetAppSettingBool(L"Edit All Layers", true), replace,
                                                  *selection);
    if (similar.empty())
        return;
    Selection chosen(GetDocument());
    for (DrawObject* o : similar)
        chosen.Add(o);
    view->SelectObjects(chosen, replace, true);
}

// --- Commands ---

void SelectTool::OnSelectAll()
{
    KendrelView* view = GetView();
    Selection* selection = GetSelection();
    TileEngine* engine = GetTileEngine();
    if (!view || !selection || !engine)
        return;
    const bool editAll = GetAppSettingBool(L"Edit All Layers", true);
    std::vector<Spread*> spreads;
    for (Spread* s = selection->GetFirstParent(); s; s = selection->GetNextParent(s))
        spreads.push_back(s);
    if (spreads.empty())
        if (Spread* current = engine->GetCurrentSpread())
            spreads.push_back(current);
    view->BeginSelectionChange();
    bool first = true;
    for (Spread* spread : spreads) {
        Selection working(GetDocument());
        Layer* current = view->GetCurrentLayer(spread);
        for (Layer* layer = spread->GetFirstLayer(); layer; layer = spread->GetNextLayer(layer)) {
            if (!layer->IsEditable() || (!editAll && layer != current))
                continue;
            for (Tree* t = layer->GetFirstChild(); t; t = t->GetNextSibling())
                if (DrawObject* d = DrawObject::AsDrawObject(t))
                    working.Add(d);
        }
        if (!working.IsEmpty()) {
            view->SelectObjects(working, first, true);
            first = false;
        }
    }
    if (auto* current = dynamic_cast<SelectTool*>(ToolView::GetCurrentTool(view)))
        current->SetGroupSelectMode(true, false);
    view->EndSelectionChange();
}

void SelectTool::OnSelectSimilar()
{
    KendrelView* view = GetView();
    Selection* selection = GetSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    if (!view || !single)
        return;
    const auto similar = SelectEdits::FindSimilar(single, GetAppSettingBool(L"Edit All Layers", true), true, *selection);
    if (similar.empty())
        return;
    Selection chosen(GetDocument());
    for (DrawObject* o : similar)
        chosen.Add(o);
    view->SelectObjects(chosen, true, true);
}

void SelectTool::OnUpdateSelectSimilar(CCmdUI* ui)
{
    const Selection* selection = GetSelection();
    ui->Enable(selection && selection->GetCount() == 1);
}

void SelectTool::OnDeleteObject()
{
    DeleteSelection();
}

void SelectTool::OnUpdateDeleteObject(CCmdUI* ui)
{
    const Selection* selection = GetSelection();
    ui->Enable(selection && !selection->IsEmpty());
}

void SelectTool::OnFocusView()
{
    KendrelView* view = GetView();
    if (IViewHost* host = view ? view->GetHost() : nullptr)
        if (!host->HasFocus())
            host->SetFocus();
}

DrawObject* SelectTool::GetSelectableParent() const
{
    const Selection* selection = GetSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    if (!single)
        return nullptr;
    DrawObject* parent = single->GetDrawParent();
    if (!parent || parent->IsSpreadOrLayer())
        return nullptr;
    for (const char* kind : {"WebSliderObject", "GroupObject", "WarpObject", "ThreeDObject"})
        if (IsKeyTargetOfClass(parent, kind))
            return parent;
    // Else the owner of the inner spread (a form, a panel) that holds it.
    for (DrawObject* p = parent; p && !p->IsSpreadOrLayer(); p = p->GetDrawParent())
        if (p->IsInnerSpread())
            return p->GetDrawParent() && !p->GetDrawParent()->IsSpreadOrLayer() ? p->GetDrawParent() : p;
    return nullptr;
}

void SelectTool::OnSelectParent()
{
    if (DrawObject* parent = GetSelectableParent())
        if (KendrelView* view = GetView())
            view->SelectObject(parent, true);
}

void SelectTool::OnUpdateSelectParent(CCmdUI* ui)
{
    ui->Enable(GetView() && GetSelectableParent());
}

void SelectTool::OnEditOnMasterPage()
{
    KendrelView* view = GetView();
    MasterProxy* proxy = view ? view->GetMasterProxy() : nullptr;
    DrawObject* object = proxy ? proxy->GetFirstObject() : nullptr;
    auto* master = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    if (!master || !GetTileEngine())
        return;
    GetTileEngine()->ShowSpread(master);
    view->SelectObject(object, true);
    view->EndMasterEdit();
}

void SelectTool::OnUpdateEditOnMasterPage(CCmdUI* ui)
{
    ui->Enable(GetView() && GetView()->GetMasterProxy());
}

void SelectTool::OnPromoteFromMaster()
{
    if (KendrelView* view = GetView())
        MasterPromotion::Promote(*view);
}

void SelectTool::OnUpdatePromoteFromMaster(CCmdUI* ui)
{
    ui->Enable(GetView() && MasterPromotion::CanPromote(GetView()->GetMasterProxy()));
}

void SelectTool::OnRevertToMaster()
{
    KendrelView* view = GetView();
    if (view && GetSelection())
        MasterPromotion::Revert(*view, Selection(*GetSelection()));
}

void SelectTool::OnUpdateRevertToMaster(CCmdUI* ui)
{
    ui->Enable(GetSelection() && MasterPromotion::AllPromotedCopies(*GetSelection()));
}

void SelectTool::OnRevertPromotion(uint32_t id)
{
    KendrelView* view = GetView();
    if (!view || !GetSelection() || GetSelection()->IsEmpty() || m_promotedCopies.empty())
        return;
    const int index = id == kCmdRevertPromotionAll ? -1 : int(id - kCmdRevertPromotionFirst);
    if (index >= int(m_promotedCopies.size()))
        return;
    const std::vector<Kernel::CPtr<Symbiote>> links = std::move(m_promotedCopies);
    m_promotedCopies.clear();
    MasterPromotion::RevertLinks(*view, links, index);
}
