#include "commands/pages/LayerCmd.h"

#include "commands/CmdHints.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/TreeConnection.h"

namespace {
enum : int { kLayerLeaving = 54, kLayersChanged = 55, kLayerRemoved = 56, kLayerSettings = 62 };
}

LayerCmd::LayerCmd(Spread* spread, int kind, int index, const LayerInfo* settings)
    : m_spread(spread), m_kind(kind), m_index(index),
      m_settings(settings ? std::make_unique<LayerInfo>(*settings) : nullptr)
{
}

LayerCmd::LayerCmd(Spread* spread, std::shared_ptr<LayerInfo> target, const LayerInfo& settings)
    : m_spread(spread), m_kind(kEdit), m_index(-1), m_target(std::move(target)),
      m_settings(std::make_unique<LayerInfo>(settings))
{
}

LayerCmd::~LayerCmd()
{
    if (m_undone && m_newLayer && !m_newLayer->GetParent())
        delete m_newLayer;
    if (m_removed && !m_removed->GetNode()->GetParent())
        m_removed->DeleteObject();
}

std::wstring LayerCmd::GetDescription(int) const
{
    switch (m_kind) {
    case kAdd:
        return L"Add new layer '" + (m_settings ? m_settings->GetName() : std::wstring()) + L"'";
    case kDelete:
        return L"Delete layer '" + m_deletedName + L"'";
    case kEdit:
        return L"Edit layer options";
    default:
        return std::wstring();
    }
}

void LayerCmd::Hint(int hint) const
{
    if (KendrelDoc* document = m_spread ? m_spread->GetDocument() : nullptr)
        document->OnHint(hint, nullptr);
}

void LayerCmd::HintSpreadWrap() const
{
    // A layer that comes or goes changes the wrap of its own spread alone
    // (settings shared with sister layers are another matter: see
    // SwapSettings).
    if (KendrelDoc* document = m_spread ? m_spread->GetDocument() : nullptr) {
        Selection spread(document, m_spread);
        document->OnHint(CmdHint::kWrapChanged, &spread);
    }
}

Layer* LayerCmd::LayerAt(int index) const
{
    return index >= 0 && m_spread ? m_spread->GetLayer(index) : nullptr;
}

std::unique_ptr<TreeConnection> LayerCmd::RemoveLayer(int index)
{
    Layer* layer = LayerAt(index);
    if (!layer)
        return nullptr;
    KendrelDoc* document = m_spread->GetDocument();
    if (document) {
        document->OnHint(kLayerLeaving, layer);
        Selection objects(document);
        for (Tree* c = layer->GetFirstChild(); c; c = c->GetNextSibling())
            objects.Add(DrawObject::AsDrawObject(c));
        document->OnHint(CmdHint::kHideFeedback, &objects);
    }
    layer->Invalidate();
    std::unique_ptr<TreeConnection> record = layer->Disconnect();
    if (document) {
        Selection empty(document);
        document->OnHint(CmdHint::kShowFeedback, &empty);
    }
    Hint(kLayerRemoved);
    return record;
}

void LayerCmd::InsertLayer()
{
    // Dialogs refuse a name already on the spread; a command built without
    // one still never makes two layers of one name.
    if (!m_newLayer) {
        if (!m_settings || m_spread->FindLayerByName(m_settings->GetName()))
            return;
        m_newLayer = new Layer(std::make_shared<LayerInfo>(*m_settings), m_spread->GetPageCount());
    }
    Layer* after = LayerAt(m_index);
    if (m_index < 0)
        m_spread->PrependChild(m_newLayer);
    else if (after)
        after->InsertAfter(m_newLayer);
    else
        m_spread->AppendChild(m_newLayer);
}

void LayerCmd::SwapSettings()
{
    if (!m_target || !m_settings)
        return;
    const LayerInfo current = *m_target;
    *m_target = *m_settings;
    *m_settings = current;
    if (Layer* layer = m_spread->FindLayerByInfo(m_target.get()))
        layer->Invalidate();
    Hint(kLayerSettings);
    Hint(CmdHint::kWrapChanged);
}

std::vector<Spread*> LayerCmd::PageMasters() const
{
    std::vector<Spread*> masters;
    for (int i = 0; i < m_spread->GetPageCount(); ++i)
        masters.push_back(m_spread->GetPage(i) ? m_spread->GetPage(i)->GetMasterSpread() : nullptr);
    return masters;
}

void LayerCmd::SwapPageMasters(std::vector<Spread*> before)
{
    // A page keeps the master its layers last gave it; a layer coming back
    // does not give it again, so each run puts back what the pages showed
    // before the run it reverses.
    if (m_kind != kEdit && m_pageMasters.size() == before.size())
        for (size_t i = 0; i < before.size(); ++i)
            if (Page* page = m_spread->GetPage(static_cast<int>(i)))
                page->SetMasterSpread(m_pageMasters[i]);
    m_pageMasters = std::move(before);
}

void LayerCmd::Redo()
{
    if (!m_spread)
        return;
    std::vector<Spread*> before = PageMasters();
    Apply();
    SwapPageMasters(std::move(before));
}

void LayerCmd::Undo()
{
    if (!m_spread)
        return;
    std::vector<Spread*> before = PageMasters();
    Revert();
    SwapPageMasters(std::move(before));
}

void LayerCmd::Apply()
{
    switch (m_kind) {
    case kAdd:
        InsertLayer();
        m_undone = false;
        Hint(kLayersChanged);
        break;
    case kDelete:
        if (m_removed)
            break;
        if (Layer* layer = LayerAt(m_index)) {
            m_deletedName = layer->GetInfo() ? layer->GetInfo()->GetName() : std::wstring();
            m_target = layer->GetInfo();
        }
        m_removed = RemoveLayer(m_index);
        Hint(kLayersChanged);
        HintSpreadWrap();
        break;
    case kEdit:
        SwapSettings();
        break;
    default:
        break;
    }
}

void LayerCmd::Revert()
{
    switch (m_kind) {
    case kAdd:
        if (m_newLayer && m_newLayer->GetParent()) {
            const int index = m_index < 0 ? 0 : m_index + 1;
            if (LayerAt(index) == m_newLayer)
                RemoveLayer(index);
            else
                m_newLayer->Disconnect();
            m_undone = true;
        }
        Hint(kLayersChanged);
        break;
    case kDelete:
        if (m_removed) {
            m_removed->Restore();
            if (auto* layer = dynamic_cast<Layer*>(m_removed->GetNode()))
                layer->Invalidate();
            m_removed.reset();
        }
        Hint(kLayersChanged);
        HintSpreadWrap();
        break;
    case kEdit:
        SwapSettings();
        break;
    default:
        break;
    }
}

LayerReorderCmd::LayerReorderCmd(Spread* spread, std::vector<std::shared_ptr<LayerInfo>> order)
    : m_spread(spread), m_order(std::move(order))
{
}

void LayerReorderCmd::Redo()
{
    if (!m_spread)
        return;
    std::vector<std::shared_ptr<LayerInfo>> previous;
    for (Layer* l = m_spread->GetFirstLayer(); l; l = m_spread->GetNextLayer(l))
        previous.push_back(l->GetInfo());
    Layer* before = nullptr;
    for (const auto& info : m_order) {
        Layer* layer = m_spread->FindLayerByInfo(info.get());
        if (!layer)
            continue;
        if (!before)
            m_spread->PrependChild(layer);
        else if (layer != before)
            before->InsertAfter(layer);
        before = layer;
    }
    m_order = std::move(previous);
    if (KendrelDoc* document = m_spread->GetDocument())
        document->OnHint(kLayersChanged, nullptr);
}
