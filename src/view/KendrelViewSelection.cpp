// The view's selection, master editing, current layers and recent snap points.
// Every change runs inside the bracket and is decided on a copy, so that the
// tool is reset and hint 3 sent only for a real change.
#include "view/KendrelView.h"

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/MasterProxy.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "view/IViewTool.h"
#include "view/ViewHints.h"

#include <algorithm>

namespace {

// Opens the bracket for the scope.
class SelectionBracket {
public:
    explicit SelectionBracket(KendrelView& view) : m_view(view) { m_view.BeginSelectionChange(); }
    ~SelectionBracket() { m_view.EndSelectionChange(); }
    SelectionBracket(const SelectionBracket&) = delete;
    SelectionBracket& operator=(const SelectionBracket&) = delete;

private:
    KendrelView& m_view;
};

bool s_selectingLayer = false;

} // namespace

int KendrelView::BeginSelectionChange()
{
    if (m_selectionDepth++ == 0 && m_tool) {
        InvalidateClientRect(CRect(0, 0, GetClientWidth(), GetClientHeight()));
        m_tool->OnBeginSelectionChange();
    }
    return m_selectionDepth;
}

int KendrelView::EndSelectionChange()
{
    const int was = m_selectionDepth;
    m_selectionDepth = std::max(0, m_selectionDepth - 1);
    if (!m_tool)
        return m_selectionDepth;
    if (was == 1) {
        InvalidateClientRect(CRect(0, 0, GetClientWidth(), GetClientHeight()));
        m_tool->OnEndSelectionChange();
        if (m_contextBarDirty)
            UpdateContextToolBar(nullptr, false);
    } else {
        m_tool->OnSelectionUnchanged();
    }
    return m_selectionDepth;
}

void KendrelView::ReinitTool()
{
    if (!m_tool)
        return;
    m_tool->OnSelectionChanged(false, false);
    m_tool->InitTarget(m_document, this);
    m_tool->Activate();
}

void KendrelView::SendSelectionHint()
{
    if (m_document)
        m_document->OnHint(ViewHint::kSelectionChanged, m_selection.get(), nullptr);
}

bool KendrelView::SelectObject(DrawObject* object, bool exclusive)
{
    if (!m_selection)
        return false;
    SelectionBracket bracket(*this);
    Selection copy(*m_selection);
    if (!copy.SelectObject(object, exclusive))
        return false;
    if (m_tool)
        m_tool->Deactivate();
    if (IsSpreadShown(SpreadOf(object)))
        m_selection->SelectObject(object, exclusive);
    if (DrawObject* first = m_selection->GetObjectAt(0)) {
        auto* layer = dynamic_cast<Layer*>(first->GetLayer());
        if (layer && SpreadOf(first) == GetCurrentSpread())
            SelectLayerOf(layer->GetInfo().get());
    }
    ReinitTool();
    SendSelectionHint();
    return true;
}

bool KendrelView::SelectObjects(const Selection& selection, bool replace, bool flag)
{
    if (!m_selection)
        return false;
    SelectionBracket bracket(*this);
    Selection copy(*m_selection);
    bool changed = false;
    if (replace)
        changed = copy.Clear();
    for (const Selection::Entry& e : selection.GetEntries())
        changed |= copy.SelectObject(e.object, false, false, flag, e.subIndex);
    if (!changed)
        return false;
    if (m_tool)
        m_tool->Deactivate();
    if (replace)
        m_selection->Clear();
    for (const Selection::Entry& e : selection.GetEntries())
        if (IsSpreadShown(SpreadOf(e.object)))
            m_selection->SelectObject(e.object, false, false, false, e.subIndex);
    m_selection->SortBySpread();
    ReinitTool();
    if (DrawObject* first = m_selection->GetObjectAt(0)) {
        auto* layer = dynamic_cast<Layer*>(first->GetLayer());
        if (layer && SpreadOf(first) == GetCurrentSpread())
            SelectLayerOf(layer->GetInfo().get());
    }
    SendSelectionHint();
    return true;
}

void KendrelView::SelectObjectsIfActive(const Selection* selection)
{
    if (m_active && selection && !selection->IsEmpty())
        SelectObjects(*selection, true, true);
}

bool KendrelView::ClearSelection(bool keepSelection)
{
    if (!m_selection)
        return false;
    SelectionBracket bracket(*this);
    Selection copy(*m_selection);
    if (!copy.Clear())
        return false;
    if (m_tool) {
        if (keepSelection)
            m_tool->DeactivateKeepSelection();
        else
            m_tool->Deactivate();
    }
    m_selection->Clear();
    ReinitTool();
    if (m_document)
        m_document->OnHint(ViewHint::kSelectionChanged, nullptr, nullptr);
    return true;
}

void KendrelView::DeselectObjectsOnLayer(const Layer* layer)
{
    if (!m_selection)
        return;
    SelectionBracket bracket(*this);
    Selection copy(*m_selection);
    if (!copy.RemoveObjectsOnLayer(layer))
        return;
    if (m_tool)
        m_tool->Deactivate();
    *m_selection = copy;
    ReinitTool();
    SendSelectionHint();
}

void KendrelView::OnObjectsRemoved(const Selection* selection)
{
    if (!selection) {
        ClearSelection(true);
        return;
    }
    for (const Selection::Entry& removed : selection->GetEntries()) {
        const bool hit = m_selection && std::any_of(m_selection->GetEntries().begin(), m_selection->GetEntries().end(),
                                                    [&](const Selection::Entry& e) {
                                                        return e.object == removed.object ||
                                                               (e.object && e.object->IsDescendantOf(removed.object));
                                                    });
        if (hit) {
            ClearSelection(true);
            return;
        }
        RemoveRecentPoints(removed.object);
    }
    SetMasterSelection(*selection, false);
}

void KendrelView::SetSelectionState(int value)
{
    m_selectionState = value;
    SendSelectionHint();
}

// --- Master editing ---

void KendrelView::BeginMasterEdit(const Selection& selection, DrawObject* pageObject, Layer* pageLayer)
{
    SelectionBracket bracket(*this);
    if (m_tool)
        m_tool->Deactivate();
    m_masterProxy = std::make_unique<MasterProxy>(m_document, selection, pageObject, pageLayer);
    ReinitTool();
    SendSelectionHint();
}

bool KendrelView::EndMasterEdit()
{
    if (!m_masterProxy)
        return false;
    SelectionBracket bracket(*this);
    if (m_tool)
        m_tool->Deactivate();
    m_masterProxy.reset();
    ReinitTool();
    SendSelectionHint();
    return true;
}

void KendrelView::UpdateMasterSelection(const Selection& selection, bool reset)
{
    if (!m_masterProxy)
        return;
    SelectionBracket bracket(*this);
    if (m_tool)
        m_tool->Deactivate();
    if (reset)
        m_masterProxy->Clear();
    m_masterProxy->AddFrom(selection);
    ReinitTool();
    SendSelectionHint();
}

void KendrelView::SetMasterSelection(const Selection& selection, bool /*flag*/)
{
    if (!m_masterProxy)
        return;
    SelectionBracket bracket(*this);
    if (m_tool)
        m_tool->Deactivate();
    // Objects that left the document leave the proxy; an emptied proxy ends the edit.
    if (m_masterProxy->RemoveObjects(selection, false) || m_masterProxy->GetCount() == 0)
        m_masterProxy.reset();
    ReinitTool();
    SendSelectionHint();
}

// --- Current layer ---

LayerInfo* KendrelView::GetPrimaryLayer(Spread* spread) const
{
    if (!spread)
        spread = GetCurrentSpread();
    if (!spread)
        return nullptr;
    const auto it = m_currentLayers.find(spread);
    if (it != m_currentLayers.end() && spread->FindLayerByInfo(it->second))
        return it->second;
    Layer* layer = spread->GetPrimaryLayer();
    return layer ? layer->GetInfo().get() : nullptr;
}

Layer* KendrelView::GetLayerOnCurrentSpread(Spread* spread) const
{
    if (!spread)
        spread = GetCurrentSpread();
    LayerInfo* info = GetPrimaryLayer(spread);
    return spread && info ? spread->FindLayerByInfo(info) : nullptr;
}

Layer* KendrelView::GetCurrentLayer(Spread* spread) const
{
    if (!spread)
        return nullptr;
    const auto it = m_currentLayers.find(spread);
    return it == m_currentLayers.end() ? nullptr : spread->FindLayerByInfo(it->second);
}

void KendrelView::SelectLayerOf(LayerInfo* info)
{
    if (s_selectingLayer)
        return;
    Spread* spread = GetCurrentSpread();
    if (!spread || !info || !spread->FindLayerByInfo(info))
        return;
    s_selectingLayer = true;
    struct Reset {
        ~Reset() { s_selectingLayer = false; }
    } reset;
    if (!GetAppSettingBool(L"Edit All Layers", true)) {
        LayerInfo* current = GetPrimaryLayer(spread);
        if (current && current != info)
            DeselectObjectsOnLayer(spread->FindLayerByInfo(current));
    }
    m_currentLayers[spread] = info;
    if (m_document)
        m_document->OnHint(ViewHint::kLayerChanged, nullptr, nullptr);
}

void KendrelView::SelectCurrentLayer()
{
    Spread* spread = GetCurrentSpread();
    if (!spread)
        return;
    auto usable = [](const Layer* layer) {
        return layer && layer->GetInfo() && layer->GetInfo()->IsVisible() && !layer->IsLocked();
    };
    const auto it = m_currentLayers.find(spread);
    if (it != m_currentLayers.end() && usable(spread->FindLayerByInfo(it->second)))
        return;
    for (Layer* layer = spread->GetTopLayer(); layer; layer = spread->GetPreviousLayer(layer)) {
        if (usable(layer)) {
            SelectLayerOf(layer->GetInfo().get());
            return;
        }
    }
}

// --- Recent snap points ---

void KendrelView::AddRecentPoint(DrawObject* object, CPoint point)
{
    const bool present = std::any_of(m_recentPoints.begin(), m_recentPoints.end(), [&](const RecentPoint& p) {
        return p.object == object && p.point == point;
    });
    if (present)
        return;
    m_recentPoints.push_back({object, point});
    while (m_recentPoints.size() > kMaxRecentPoints)
        m_recentPoints.pop_front();
}

void KendrelView::AddRecentPoints(const Selection* selection)
{
    if (!selection)
        return;
    for (const Selection::Entry& e : selection->GetEntries()) {
        if (!e.object)
            continue;
        RemoveRecentPoints(e.object);
        const CRect r = e.object->GetVisibleBBox(true);
        AddRecentPoint(e.object, r.TopLeft());
        AddRecentPoint(e.object, r.CenterPoint());
        AddRecentPoint(e.object, r.BottomRight());
    }
}

void KendrelView::RemoveRecentPoints(const DrawObject* object)
{
    std::erase_if(m_recentPoints, [&](const RecentPoint& p) { return p.object == object; });
}

bool KendrelView::GetRecentPoints(DrawObject* object, std::vector<CPoint>& points) const
{
    if (!object)
        return false;
    const O2DLtGeneral total = object->GetTotalTransform();
    for (const RecentPoint& p : m_recentPoints)
        if (p.object == object)
            points.push_back(total.Applied(p.point));
    return !points.empty();
}
