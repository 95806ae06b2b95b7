// Command routing and update hints of the page view.
#include "view/KendrelView.h"

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/core/SpreadRect.h"
#include "document/tile/TileEngine.h"
#include "document/tile/TileModel.h"
#include "objects/DrawObject.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/story/CRoot.h"
#include "view/BaseCmdTarget.h"
#include "view/IViewHost.h"
#include "view/IViewTool.h"
#include "view/ViewHints.h"

namespace {

KendrelView::CommandTargetBuilder& TargetBuilder()
{
    static KendrelView::CommandTargetBuilder builder;
    return builder;
}

KendrelView::ContextBarBuilder& BarBuilder()
{
    static KendrelView::ContextBarBuilder builder;
    return builder;
}

KendrelView::FindReplaceShower& FindShower()
{
    static KendrelView::FindReplaceShower shower;
    return shower;
}

KendrelView::FindRepeater& FindAgain()
{
    static KendrelView::FindRepeater repeater;
    return repeater;
}

KendrelView::LayerPreviewShower& LayerShower()
{
    static KendrelView::LayerPreviewShower shower;
    return shower;
}

// The tool the "Context" toolbar was last built for, across views.
const IViewTool* s_contextBarTool = nullptr;

enum : uint32_t {
    kCmdCancelEdit = 40148,
    kCmdCancelPlacement = 40149,
    kCmdZoomSlider = 41684,
    kCmdPrintPreview = 57609,
    kCmdEditLogo = 40415,
    kCmdFindReplace = 40404,
    kCmdFindNext = 40579,
    kCmdFindPrevious = 40580,
    kCmdPreviewLayer = 41057,
};

} // namespace

void KendrelView::SetCommandTargetBuilder(CommandTargetBuilder builder)
{
    TargetBuilder() = std::move(builder);
}

void KendrelView::SetFindReplaceShower(FindReplaceShower shower)
{
    FindShower() = std::move(shower);
}

void KendrelView::SetFindRepeater(FindRepeater repeater)
{
    FindAgain() = std::move(repeater);
}

void KendrelView::ShowFindReplace()
{
    if (FindShower())
        FindShower()(*this);
}

void KendrelView::SetLayerPreviewShower(LayerPreviewShower shower)
{
    LayerShower() = std::move(shower);
}

void KendrelView::ShowLayerPreview(Layer* layer)
{
    if (LayerShower() && layer)
        LayerShower()(*this, layer);
}

void KendrelView::SetContextBarBuilder(ContextBarBuilder builder)
{
    BarBuilder() = std::move(builder);
    s_contextBarTool = nullptr;
}

// --- Command targets ---

void KendrelView::AddCommandTarget(std::unique_ptr<BaseCmdTarget> target)
{
    if (!target)
        return;
    target->Init(m_document, this);
    m_targets.push_back(std::move(target));
}

BaseCmdTarget* KendrelView::GetCommandTarget(int index) const
{
    return index >= 0 && index < GetCommandTargetCount() ? m_targets[size_t(index)].get() : nullptr;
}

void KendrelView::BuildCommandTargets()
{
    if (!m_targets.empty() || m_targetsBuilt)
        return;
    m_targetsBuilt = true;
    if (TargetBuilder())
        TargetBuilder()(*this);
}

void KendrelView::DestroyCommandTargets()
{
    if (m_tool && !m_targets.empty())
        m_tool->Deactivate();
    while (!m_targets.empty())
        m_targets.pop_back();
}

bool KendrelView::OnCmdMsg(uint32_t id, int code, void* extra, void* handlerInfo)
{
    auto* info = static_cast<CCmdHandlerInfo*>(handlerInfo);
    if (m_tool && m_active)
        if (BaseCmdTarget* tool = m_tool->AsCmdTarget(); tool && tool->OnCmdMsg(id, code, extra, info))
            return true;
    for (auto it = m_targets.rbegin(); it != m_targets.rend(); ++it)
        if ((*it)->OnCmdMsg(id, code, extra, info))
            return true;
    if (m_tileEngine && m_tileEngine->OnCmdMsg(id, code, extra, info))
        return true;
    return !info && ViewOwnCommand(id, code, extra);
}

bool KendrelView::ViewOwnCommand(uint32_t id, int code, void* extra)
{
    auto* ui = code == CN_UPDATE_COMMAND_UI ? static_cast<CCmdUI*>(extra) : nullptr;
    switch (id) {
    case kCmdCancelEdit:
    case kCmdCancelPlacement:
        if (ui)
            return false;
        if (m_tool && m_active) {
            m_tool->OnCancel();
            m_tool->UpdateCursor();
            ShowToolStatus();
        }
        return true;
    case kCmdZoomSlider:
        if (ui)
            ui->Enable(true);
        return ui != nullptr;
    case kCmdPrintPreview:
        // Swallowed: the page view has no print preview of its own.
        return ui == nullptr;
    case kCmdEditLogo:
        if (ui)
            ui->Enable(false);
        return true;
    case kCmdFindReplace:
        if (ui) {
            // Something to find only when the document holds text.
            Story::CRoot* root = m_document ? m_document->GetStoryRoot() : nullptr;
            ui->Enable(root && root->GetStoryCount() > 0 && FindShower());
        } else {
            ShowFindReplace();
        }
        return true;
    case kCmdFindNext:
    case kCmdFindPrevious:
        if (ui)
            ui->Enable(FindAgain() && FindAgain()(*this, id, false));
        else if (FindAgain())
            FindAgain()(*this, id, true);
        return true;
    case kCmdPreviewLayer: {
        // The current layer of a page, unless it shows master pages.
        Spread* spread = GetCurrentSpread();
        Layer* layer = spread && !spread->IsMasterSpread() ? GetCurrentLayer(spread) : nullptr;
        if (layer && layer->HasPageItems())
            layer = nullptr;
        if (ui)
            ui->Enable(layer && LayerShower());
        else
            ShowLayerPreview(layer);
        return true;
    }
    default:
        return false;
    }
}

void KendrelView::UpdateContextToolBar(IViewTool* tool, bool force)
{
    if (!tool)
        tool = m_tool;
    if (!BarBuilder())
        return;
    if (!force && tool == s_contextBarTool)
        return;
    if (BarBuilder()(*this, tool)) {
        s_contextBarTool = tool;
        m_contextBarDirty = false;
    }
}

// --- Update hints ---

void KendrelView::OnUpdate(KendrelView* sender, int hint, CObject* object)
{
    if (!m_initialUpdateDone)
        return;
    auto* selection = dynamic_cast<Selection*>(object);
    switch (hint) {
    case ViewHint::kUpdate:
    case ViewHint::kRecompute:
    case ViewHint::kGridDots:
    case ViewHint::kRepaint:
        InvalidateAll(false);
        break;
    case ViewHint::kLayout:
        RecalcLayout();
        break;
    case ViewHint::kSelectionChanged:
        if (m_active)
            AddRecentPoints(selection);
        break;
    case ViewHint::kSelectObjects:
        SelectObjectsIfActive(selection);
        break;
    case ViewHint::kObjectsRemoved:
        OnObjectsRemoved(selection);
        break;
    case ViewHint::kObjectsChanging:
        if (m_active) {
            if (m_tool)
                m_tool->HideFeedback();
            InvalidateObjects(selection);
        }
        break;
    case ViewHint::kObjectsChanged:
    case ViewHint::kObjectsChangedQuiet:
        if (m_active) {
            if (m_tool)
                m_tool->ShowFeedback();
            InvalidateObjects(selection);
            AddRecentPoints(selection ? selection : m_selection.get());
        }
        break;
    case ViewHint::kObjectRendered:
        if (m_active)
            InvalidateObject(dynamic_cast<DrawObject*>(object));
        break;
    case ViewHint::kRepaintObjects:
        if (m_active)
            InvalidateObjects(selection);
        break;
    case ViewHint::kRepaintArea:
        if (m_active)
            if (auto* area = dynamic_cast<SpreadRect*>(object))
                InvalidateArea(*area);
        break;
    case ViewHint::kPagesInserted:
    case ViewHint::kPagesRemoved:
        if (!m_active && m_tileEngine)
            m_tileEngine->OnUpdate(hint, object);
        break;
    case ViewHint::kContextBar:
    case ViewHint::kContextBarInit:
    case ViewHint::kContextBar2:
        if (m_active)
            UpdateContextToolBar(nullptr, true);
        break;
    case ViewHint::kPageSetup:
        if (m_tileEngine) {
            m_tileEngine->ResetView();
            if (LayerInfo* info = GetPrimaryLayer())
                SelectLayerOf(info);
            RecalcLayout();
            ZoomToFit(true);
        }
        break;
    case ViewHint::kCommandState:
        if (m_active) {
            if (m_tool)
                m_tool->OnCommandStateChanged();
        } else {
            OnUpdate(sender, ViewHint::kViewSettings, object);
        }
        break;
    case ViewHint::kFollowSelection:
        // A transformed object that left the current spread takes the view along.
        if (m_active && m_tileEngine) {
            const Selection* followed = selection ? selection : m_selection.get();
            DrawObject* first = followed ? followed->GetObjectAt(0) : nullptr;
            Spread* spread = first ? SpreadOf(first) : nullptr;
            if (spread && spread != GetCurrentSpread() && m_tileEngine->GetModel() &&
                m_tileEngine->GetModel()->IndexOfSpread(spread) >= 0)
                m_tileEngine->ShowSpread(spread);
        }
        break;
    case ViewHint::kDocModel:
        // An active view's engine hears it with the other targets below.
        if (!m_active && m_tileEngine)
            m_tileEngine->OnUpdate(hint, object);
        break;
    case ViewHint::kResetEffects:
        if (selection)
            for (const Selection::Entry& e : selection->GetEntries())
                if (e.object && e.object->HasLayerEffects())
                    e.object->ScheduleEffectUpdate(0, false);
        break;
    case ViewHint::kDeselectLayer:
        DeselectObjectsOnLayer(dynamic_cast<Layer*>(object));
        break;
    case ViewHint::kSpreadDeleted:
        m_currentLayers.erase(dynamic_cast<Spread*>(object));
        break;
    case ViewHint::kLayerDeleted:
        for (auto it = m_currentLayers.begin(); it != m_currentLayers.end(); ++it) {
            if (static_cast<CObject*>(it->second) == object) {
                m_currentLayers.erase(it);
                break;
            }
        }
        break;
    case ViewHint::kUndoBegins:
        m_undoInProgress = true;
        break;
    case ViewHint::kUndoEnds:
        m_undoInProgress = false;
        break;
    case ViewHint::kToolReset:
        if (m_active) {
            if (m_tool)
                m_tool->OnSelectionChanged(true, true);
        } else {
            OnUpdate(sender, ViewHint::kViewSettings, object);
        }
        break;
    case ViewHint::kViewSettings:
        if (m_tileEngine && m_tileEngine->GetModel()) {
            if (IsZoomToFit()) {
                SetZoomToRect(m_tileEngine->GetModel()->GetExtent(), true);
                InvalidateAll(true);
            } else
                ResizeBackBuffer(true);
        }
        if (m_host)
            m_host->ShowRulers(GetAppSettingBool(L"Rulers Visible", false));
        break;
    default:
        break;
    }
    if (hint == ViewHint::kUpdate || !m_active)
        return;
    // Last created first; the tile engine, the first target, comes last.
    for (auto it = m_targets.rbegin(); it != m_targets.rend(); ++it)
        (*it)->OnUpdate(sender, hint, object);
    if (m_tileEngine)
        m_tileEngine->OnUpdate(hint, object);
    if (m_tool)
        m_tool->OnUpdate(sender, hint, object);
}
