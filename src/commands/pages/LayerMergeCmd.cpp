#include "commands/pages/LayerMergeCmd.h"

#include "commands/CmdHints.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/TreeConnection.h"

#include <algorithm>

namespace {
enum : int { kMergeLayersChanged = 55 };

int IndexOf(Spread* spread, const Layer* layer)
{
    int i = 0;
    for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l), ++i)
        if (l == layer)
            return i;
    return -1;
}
} // namespace

LayerMergeCmd::LayerMergeCmd(Spread* spread, std::vector<std::shared_ptr<LayerInfo>> sources,
                             std::shared_ptr<LayerInfo> target)
    : m_spread(spread), m_sources(std::move(sources)), m_target(std::move(target))
{
}

LayerMergeCmd::~LayerMergeCmd()
{
    if (m_merged)
        for (auto& place : m_layerPlaces)
            place->DeleteObject();
}

void LayerMergeCmd::Do()
{
    Layer* target = m_spread ? m_spread->FindLayerByInfo(m_target.get()) : nullptr;
    if (!target)
        return;
    m_savedVertical.Assign(target->GetGuides(true));
    m_savedHorizontal.Assign(target->GetGuides(false));
    Redo();
}

void LayerMergeCmd::MoveLayer(Layer* source, Layer* target, bool below)
{
    // Below the target: the block goes in before the target's own objects.
    DrawObject* previous = nullptr;
    while (auto* object = DrawObject::AsDrawObject(source->GetFirstChild())) {
        m_objectPlaces.push_back(std::make_unique<TreeConnection>(object, true));
        if (previous)
            previous->InsertAfter(object);
        else if (below)
            target->PrependChild(object);
        else
            target->AppendChild(object);
        previous = object;
    }
    for (bool vertical : {true, false})
        for (const Guides::Entry& e : source->GetGuides(vertical).GetEntries()) {
            int existing = 0;
            if (!target->FindGuide(vertical, e.position, existing))
                target->AddGuide(vertical, e.position);
        }
    m_layerPlaces.push_back(std::make_unique<TreeConnection>(source, true));
}

void LayerMergeCmd::Redo()
{
    Layer* target = m_spread ? m_spread->FindLayerByInfo(m_target.get()) : nullptr;
    if (!target || m_merged)
        return;
    m_objectPlaces.clear();
    m_layerPlaces.clear();
    const int t = IndexOf(m_spread, target);
    std::vector<Layer*> below;
    for (const auto& info : m_sources) {
        Layer* source = m_spread->FindLayerByInfo(info.get());
        if (!source || source == target)
            continue;
        if (IndexOf(m_spread, source) < t)
            below.push_back(source);
        else
            MoveLayer(source, target, false);
    }
    for (auto it = below.rbegin(); it != below.rend(); ++it)
        MoveLayer(*it, target, true);
    m_merged = true;
    target->Invalidate();
    if (KendrelDoc* document = m_spread->GetDocument())
        document->OnHint(kMergeLayersChanged, nullptr);
}

void LayerMergeCmd::Undo()
{
    Layer* target = m_spread ? m_spread->FindLayerByInfo(m_target.get()) : nullptr;
    if (!target || !m_merged)
        return;
    target->Invalidate();
    target->RemoveAllGuides();
    for (const Guides::Entry& e : m_savedHorizontal.GetEntries())
        target->AddGuide(false, e.position);
    for (const Guides::Entry& e : m_savedVertical.GetEntries())
        target->AddGuide(true, e.position);
    // Newest first: each record's neighbours are back in place before it.
    for (auto it = m_layerPlaces.rbegin(); it != m_layerPlaces.rend(); ++it)
        (*it)->Restore();
    for (auto it = m_objectPlaces.rbegin(); it != m_objectPlaces.rend(); ++it)
        (*it)->Restore();
    m_merged = false;
    if (KendrelDoc* document = m_spread->GetDocument())
        document->OnHint(kMergeLayersChanged, nullptr);
}
