#include "view/KendrelView.h"
#include "view/ViewActivationObserver.h"

#include <iterator>

#include "platform/classlib/CRuntimeClass.h"

#include "document/MasterProxy.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "platform/classlib/CCmdTarget.h"
#include "platform/graphics/CScreenRC.h"
#include "platform/system/OCAppRegistry.h"
#include "view/IViewHost.h"
#include "view/IViewTool.h"
#include "view/IViewToolSet.h"
#include "view/ViewEvents.h"
#include "view/ViewHints.h"

namespace {

KendrelView::ToolSetFactory& ToolSets()
{
    static KendrelView::ToolSetFactory factory;
    return factory;
}

KendrelView::FocusGate& Gate()
{
    static KendrelView::FocusGate gate;
    return gate;
}

ViewActivationObserver& Activations()
{
    static ViewActivationObserver observer;
    return observer;
}

bool s_wheelAlwaysScrolls = false;

constexpr const wchar_t* kSettingsSection = L"Settings";

} // namespace

void KendrelView::SetToolSetFactory(ToolSetFactory factory)
{
    ToolSets() = std::move(factory);
}

void KendrelView::SetFocusGate(FocusGate gate)
{
    Gate() = std::move(gate);
}

void SetViewActivationObserver(ViewActivationObserver observer)
{
    Activations() = std::move(observer);
}

void KendrelView::SetWheelAlwaysScrolls(bool on)
{
    s_wheelAlwaysScrolls = on;
}

KendrelView::KendrelView(KendrelDoc* document) : m_document(document)
{
    SetUnitsPerInch(72000);
    m_tileEngine = std::make_unique<TileEngine>(document, this);
    m_backBuffer = std::make_unique<OrvelGDI::CScreenRC>(1, 1);
    m_backBuffer->SetAllowFastBitmapBlend(true);
    m_frame.assign(1, 0);
    SetRegistry(nullptr);
    if (ToolSets())
        m_toolSet = ToolSets()(*this);
    if (m_toolSet)
        m_tool = m_rememberedTool = m_toolSet->GetDefaultTool();
    if (m_document)
        m_document->AddHintHandler(this);
}

KendrelView::~KendrelView()
{
    // A handler may remove others (or itself) while the view goes.
    while (!m_destroyHandlers.empty()) {
        const auto newest = std::prev(m_destroyHandlers.end());
        DestroyHandler handler = std::move(newest->second);
        m_destroyHandlers.erase(newest);
        if (handler)
            handler(*this);
    }
    if (m_document) {
        m_document->RemoveHintHandler(this);
        ReleasePrintPreparation();
    }
    DestroyCommandTargets();
    m_masterProxy.reset();
    m_tool = m_rememberedTool = nullptr;
    m_toolSet.reset();
}

void KendrelView::SetRegistry(OCRegistry* registry)
{
    m_registry = registry ? registry : OCAppRegistry::Instance().GetRegistry(0);
    if (m_registry) {
        m_showSpecial = m_registry->GetBool(kSettingsSection, L"Show Chars Special", false);
        m_showSpaces = m_registry->GetBool(kSettingsSection, L"Show Chars Spaces", false);
        // The keys the document reads when it loads, so both show the same.
        m_showIndex = m_registry->GetBool(kSettingsSection, L"Show Index Marks", false);
        m_showVariable = m_registry->GetBool(kSettingsSection, L"Show Variables", false);
    }
}

Spread* KendrelView::GetCurrentSpread() const
{
    return m_tileEngine ? m_tileEngine->GetCurrentSpread() : nullptr;
}

int KendrelView::GetCurrentSpreadIndex() const
{
    return m_tileEngine ? m_tileEngine->GetCurrentIndex() : -1;
}

// --- Life cycle ---

void KendrelView::OnInitialUpdate()
{
    m_selection = std::make_unique<Selection>(m_document);
    BuildCommandTargets();
    if (m_tileEngine && m_tileEngine->GetViewMode() == TileEngine::kModeNone)
        m_tileEngine->Init();
    OnInitialUpdateHook();
    RecalcLayout();
    m_initialUpdateDone = true;
    OnUpdate(this, ViewHint::kRecompute, nullptr);
    OnUpdate(this, ViewHint::kUnits, nullptr);
    OnUpdate(this, ViewHint::kContextBarInit, nullptr);
    SelectCurrentLayer();
    OnUpdate(this, ViewHint::kInitialised, nullptr);
    // The stored marks settings hold for the layouts from the start, not only once toggled.
    ApplyLayoutMarks(false);
}

void KendrelView::OnActivateView(bool activate, KendrelView* activated, KendrelView* deactivated)
{
    if (m_painting)
        return;
    if (activate && m_document)
        m_document->OnHint(ViewHint::kViewActivated, nullptr, this);
    if (activate == m_active) {
        if (m_tool)
            m_tool->OnSelectionUnchanged();
        return;
    }
    if (activate) {
        if (Gate() && !Gate()(*this))
            return;
        TakePrintPreparation();
        if (LayerInfo* info = GetPrimaryLayer())
            SelectLayerOf(info);
        ResizeBackBuffer(true);
        if (m_tool)
            m_tool->ShowFeedback();
    } else {
        if (m_tool)
            m_tool->HideFeedback();
        m_contextBarDirty = true;
    }
    if (m_tool)
        m_tool->OnActivateView(activate, activated, deactivated);
    m_active = activate;
    if (Activations())
        Activations()(*this, activate);
}

void KendrelView::SetClientSize(int cx, int cy)
{
    const bool wasFit = IsTiledExtent();
    OnSize(std::max(cx, 0), std::max(cy, 0));
    if (cx > 0 && cy > 0) {
        if (m_host)
            m_host->UpdateRulers();
        ResizeBackBuffer(false);
        if (wasFit)
            ZoomToFit(true);
    }
    InvalidateAll(false);
}

void KendrelView::OnDestroyWindow()
{
    DestroyCommandTargets();
}

int KendrelView::AddDestroyHandler(DestroyHandler handler)
{
    const int id = m_nextDestroyHandler++;
    m_destroyHandlers.emplace(id, std::move(handler));
    return id;
}

void KendrelView::RemoveDestroyHandler(int id)
{
    m_destroyHandlers.erase(id);
}

// --- Tools ---

void KendrelView::SetCurrentTool(IViewTool* tool, bool deactivateOld, bool init)
{
    if (m_tool && deactivateOld)
        m_tool->Deactivate();
    m_tool = tool;
    m_rememberedTool = tool;
    m_temporaryTool = false;
    if (tool && init) {
        tool->InitTarget(m_document, this);
        tool->Activate();
    }
    m_contextBarDirty = true;
    if (m_selectionDepth == 0)
        UpdateContextToolBar(nullptr, false);
}

void KendrelView::SetTemporaryTool(IViewTool* tool, bool deactivateOld, bool init)
{
    IViewTool* remembered = m_temporaryTool ? m_rememberedTool : m_tool;
    SetCurrentTool(tool, deactivateOld, init);
    m_rememberedTool = remembered;
    m_temporaryTool = true;
}

void KendrelView::RestoreTool(bool deactivateOld, bool init)
{
    IViewTool* next = nullptr;
    if (m_temporaryTool && m_rememberedTool && m_rememberedTool->StaysAsTemporaryTool())
        next = m_rememberedTool;
    else if (m_toolSet)
        next = m_toolSet->GetDefaultTool();
    m_temporaryTool = false;
    SetCurrentTool(next, deactivateOld, init);
}

void KendrelView::SetToolByClass(const CRuntimeClass* toolClass, bool deactivateOld, bool init)
{
    if (m_toolSet)
        SetCurrentTool(m_toolSet->GetTool(toolClass), deactivateOld, init);
}

bool KendrelView::SetToolByClass(const char* className)
{
    const CRuntimeClass* toolClass = className ? CRuntimeClass::FromName(className) : nullptr;
    if (!toolClass || !m_toolSet)
        return false;
    SetToolByClass(toolClass);
    return true;
}

void KendrelView::SelectDefaultTool()
{
    SetCurrentTool(m_toolSet ? m_toolSet->GetDefaultTool() : nullptr, true, true);
}

Tool* KendrelView::GetTool() const
{
    return m_tool ? m_tool->AsTool() : nullptr;
}

BaseCmdTarget* KendrelView::GetCurrentTool() const
{
    return m_tool ? m_tool->AsCmdTarget() : nullptr;
}

bool KendrelView::GetCursorPaperPoint(CPoint& paper) const
{
    if (!m_cursorKnown)
        return false;
    paper = ClientToPaper(m_cursor);
    return true;
}

bool KendrelView::QueryToolPosition(CPoint& position)
{
    return m_tool && m_tool->QueryToolPosition(position);
}

void KendrelView::ShowToolStatus()
{
    if (!m_tool || !m_host)
        return;
    std::wstring text = m_tool->GetStatusText();
    const size_t lf = text.rfind(L'\n');
    if (lf != std::wstring::npos)
        text.erase(0, lf + 1);
    m_host->UpdateRulers();
    m_host->SetStatusText(text);
}

bool KendrelView::IsIdle() const
{
    return IsSelectionStable();
}

bool KendrelView::IsSelectionStable() const
{
    return !(m_mouseCaptured && m_selection && m_selection->AnyInline());
}

// --- Window events ---

void KendrelView::OnMouseMove(uint32_t flags, CPoint point)
{
    m_cursor = point;
    m_cursorKnown = true;
    if (m_tool)
        m_tool->OnMouseMove(flags, point);
    ShowToolStatus();
    if (std::wstring tip = GetToolTipAt(point); tip != m_shownToolTip) {
        m_shownToolTip = std::move(tip);
        if (m_host)
            m_host->SetToolTip(m_shownToolTip);
    }
}

void KendrelView::AddToolTip(uint32_t id, const std::wstring& text, const CRect& rect, const wchar_t* replaceBars)
{
    std::wstring shown = text.substr(text.find_last_of(L'\n') == std::wstring::npos ? 0 : text.find_last_of(L'\n') + 1);
    if (replaceBars) {
        const std::wstring with(replaceBars);
        for (size_t at = shown.find(L'|'); at != std::wstring::npos; at = shown.find(L'|', at + with.size()))
            shown.replace(at, 1, with);
    }
    RemoveToolTip(id);
    m_toolTips.push_back({id, std::move(shown), rect});
}

void KendrelView::RemoveToolTip(uint32_t id)
{
    std::erase_if(m_toolTips, [id](const ToolTip& tip) { return tip.id == id; });
}

void KendrelView::SetToolTipRect(uint32_t id, const CRect& rect)
{
    for (ToolTip& tip : m_toolTips)
        if (tip.id == id)
            tip.rect = rect;
}

std::wstring KendrelView::GetToolTipAt(CPoint client) const
{
    for (auto it = m_toolTips.rbegin(); it != m_toolTips.rend(); ++it)
        if (it->rect.PtInRect(client))
            return it->text;
    return {};
}

void KendrelView::OnMouseLeave()
{
    m_cursorKnown = false;
    if (m_tool)
        m_tool->OnMouseLeave();
}

void KendrelView::OnLButtonDown(uint32_t flags, CPoint point)
{
    if (m_tool)
        m_tool->OnLButtonDown(flags, point);
    ShowToolStatus();
}

void KendrelView::OnLButtonUp(uint32_t flags, CPoint point)
{
    if (m_tool)
        m_tool->OnLButtonUp(flags, point);
}

void KendrelView::OnLButtonDblClk(uint32_t flags, CPoint point)
{
    if (m_tool)
        m_tool->OnLButtonDblClk(flags, point);
}

void KendrelView::OnMButtonDown(uint32_t flags, CPoint point)
{
    if (m_tool)
        m_tool->OnMButtonDown(flags, point);
}

void KendrelView::OnMButtonUp(uint32_t flags, CPoint point)
{
    if (m_tool)
        m_tool->OnMButtonUp(flags, point);
}

void KendrelView::OnRButtonDown(uint32_t flags, CPoint point)
{
    if (m_tool)
        m_tool->OnRButtonDown(flags, point);
}

void KendrelView::OnRButtonUp(uint32_t flags, CPoint point)
{
    if (m_tool)
        m_tool->OnRButtonUp(flags, point);
}

void KendrelView::OnMouseWheel(uint32_t flags, CPoint point, double delta, bool overView)
{
    if (!overView) {
        if (!s_wheelAlwaysScrolls)
            return;
        delta *= 120;
    }
    if (m_tool && m_active)
        m_tool->OnMouseWheel(flags, point, delta);
}

bool KendrelView::OnSetCursor()
{
    return m_tool && m_tool->OnSetCursor();
}

void KendrelView::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags)
{
    if (!m_tool)
        return;
    m_tool->OnKeyDown(key, repeat, flags);
    m_tool->UpdateCursor();
    ShowToolStatus();
}

void KendrelView::OnKeyUp(uint32_t key, uint32_t repeat, uint32_t flags)
{
    if (!m_tool)
        return;
    m_tool->OnKeyUp(key, repeat, flags);
    m_tool->UpdateCursor();
    ShowToolStatus();
}

void KendrelView::OnSysKeyDown(uint32_t key, uint32_t repeat, uint32_t flags)
{
    if (!m_tool)
        return;
    m_tool->OnSysKeyDown(key, repeat, flags);
    m_tool->UpdateCursor();
    ShowToolStatus();
}

void KendrelView::OnSysKeyUp(uint32_t key, uint32_t repeat, uint32_t flags)
{
    if (!m_tool)
        return;
    m_tool->OnSysKeyUp(key, repeat, flags);
    m_tool->UpdateCursor();
    ShowToolStatus();
}

void KendrelView::OnChar(uint32_t ch, uint32_t repeat, uint32_t flags)
{
    if (!m_tool)
        return;
    m_tool->OnChar(ch, repeat, flags);
    ShowToolStatus();
}

void KendrelView::OnSysChar(uint32_t ch, uint32_t repeat, uint32_t flags)
{
    if (m_tool)
        m_tool->OnSysChar(ch, repeat, flags);
}

bool KendrelView::OnTimer(int id)
{
    if (id == ViewEvent::kActivateTimer)
        return false;
    if (m_tool)
        m_tool->OnTimer(id);
    return true;
}

void KendrelView::OnSetFocus()
{
    if (m_tool && m_active)
        m_tool->OnSetFocus();
}

void KendrelView::OnKillFocus()
{
    if (m_tool && m_active)
        m_tool->OnKillFocus();
}
