#include "tools/select/SelectNavigator.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"

#include <algorithm>

namespace {

DrawObject* FirstOrLast(Tree* parent, bool last)
{
    if (!parent)
        return nullptr;
    return DrawObject::AsDrawObject(last ? parent->GetLastChild() : parent->GetFirstChild());
}

} // namespace

SelectNavigator::SelectNavigator(bool editAllLayers, IsCurrentLayer isCurrent)
    : m_editAllLayers(editAllLayers), m_isCurrent(std::move(isCurrent))
{
}

bool SelectNavigator::IsEditableLayer(Layer* layer) const
{
    if (!layer || !layer->GetFirstChild())
        return false;
    if (!layer->IsEditable())
        return false;
    return m_editAllLayers || (m_isCurrent && m_isCurrent(layer));
}

DrawObject* SelectNavigator::FindEditableObject(Spread* spread, bool last) const
{
    if (!spread)
        return nullptr;
    for (Layer* layer = last ? spread->GetTopLayer() : spread->GetFirstLayer(); layer;
         layer = last ? spread->GetPreviousLayer(layer) : spread->GetNextLayer(layer))
        if (IsEditableLayer(layer))
            return FirstOrLast(layer, last);
    return nullptr;
}

DrawObject* SelectNavigator::NextOnLayers(DrawObject* object, bool backwards) const
{
    if (Tree* sibling = backwards ? object->GetPrevSibling() : object->GetNextSibling())
        return DrawObject::AsDrawObject(sibling);
    auto* layer = dynamic_cast<Layer*>(object->GetParent());
    auto* spread = dynamic_cast<Spread*>(object->GetSpread());
    if (!layer) // inside a group: round within it
        return FirstOrLast(object->GetParent(), backwards);
    if (spread)
        for (Layer* l = backwards ? spread->GetPreviousLayer(layer) : spread->GetNextLayer(layer); l;
             l = backwards ? spread->GetPreviousLayer(l) : spread->GetNextLayer(l))
            if (IsEditableLayer(l))
                return FirstOrLast(l, backwards);
    return FindEditableObject(spread, backwards);
}

DrawObject* SelectNavigator::Target(int key, bool shift, DrawObject* single, const std::vector<DrawObject*>& selected,
                                    Spread* currentSpread) const
{
    if (!single) {
        if (key != kTab && key != kHome && key != kEnd)
            return nullptr;
        const bool last = key == kEnd || (key == kTab && shift);
        if (selected.empty())
            return FindEditableObject(currentSpread, last);
        return last ? selected.front() : selected.back();
    }
    switch (key) {
    case kTab:
        return NextOnLayers(single, shift);
    case kHome:
    case kEnd: {
        const bool last = key == kEnd;
        if (dynamic_cast<Layer*>(single->GetParent()))
            return FindEditableObject(dynamic_cast<Spread*>(single->GetSpread()), last);
        return FirstOrLast(single->GetParent(), last);
    }
    case kInto:
        return single->IsGroup() ? FirstOrLast(single, false) : nullptr;
    case kOut: {
        DrawObject* parent = single->GetDrawParent();
        return parent && parent->IsGroup() ? parent : nullptr;
    }
    default:
        return nullptr;
    }
}

DrawObject* SelectNavigator::NextAmong(const std::vector<DrawObject*>& found, DrawObject* selected)
{
    if (found.empty())
        return nullptr;
    const auto at = std::find(found.begin(), found.end(), selected);
    if (at == found.end() || at + 1 == found.end())
        return found.front();
    return *(at + 1);
}

DrawObject* SelectNavigator::PreviousAmong(const std::vector<DrawObject*>& found, DrawObject* selected)
{
    if (found.empty())
        return nullptr;
    const auto at = std::find(found.begin(), found.end(), selected);
    if (at == found.end() || at == found.begin())
        return found.front();
    return *(at - 1);
}

void SelectNavigator::SortByPreference(std::vector<DrawObject*>& found, const std::function<int(DrawObject*)>& rank)
{
    std::stable_sort(found.begin(), found.end(), [&rank](DrawObject* a, DrawObject* b) { return rank(a) < rank(b); });
}
