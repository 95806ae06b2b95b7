#include "document/GuidePositions.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/common/props/IClassProperty.h"

#include <algorithm>

namespace {

void RemoveAllGuides(Spread& spread)
{
    for (Layer* l = spread.GetFirstLayer(); l; l = spread.GetNextLayer(l))
        l->RemoveAllGuides();
}

} // namespace

void GuidePositions::Capture(const Spread& spread)
{
    m_entries.clear();
    int number = 0;
    for (Layer* l = spread.GetTopLayer(); l; l = spread.GetPreviousLayer(l), ++number)
        for (bool vertical : {false, true})
            for (int i = 0; i < l->GetGuideCount(vertical); ++i) {
                int32_t position = 0;
                l->GetGuide(vertical, i, position);
                m_entries.push_back(std::make_unique<GuidePosition>(number, vertical, position));
            }
}

void GuidePositions::CaptureAndClear(Spread& spread)
{
    Capture(spread);
    RemoveAllGuides(spread);
}

void GuidePositions::Restore(Spread& spread) const
{
    Layer* layer = spread.GetTopLayer();
    int number = 0;
    for (const auto& e : m_entries) {
        while (layer && number < e->GetLayer()) {
            layer = spread.GetPreviousLayer(layer);
            ++number;
        }
        if (!layer)
            return;
        layer->AddGuide(e->IsVertical(), e->GetPosition());
    }
}

void GuidePositions::ClearAndRestore(Spread& spread) const
{
    RemoveAllGuides(spread);
    Restore(spread);
}

void GuidePositions::Assign(const GuidePositions& other)
{
    if (&other == this)
        return;
    m_entries.clear();
    for (const auto& e : other.m_entries)
        m_entries.push_back(std::make_unique<GuidePosition>(*e));
}

bool GuidePositions::Equals(const GuidePositions& other) const
{
    return std::equal(m_entries.begin(), m_entries.end(), other.m_entries.begin(), other.m_entries.end(),
                      [](const auto& a, const auto& b) { return *a == *b; });
}

bool GuidePositions::GetProperties(IClassProperty* bag) const
{
    for (const auto& e : m_entries)
        WritePropertyObject(bag, IClassProperty::ITEM_TAG, e.get(), 1);
    return true;
}

bool GuidePositions::SetProperties(IClassProperty* bag)
{
    m_entries.clear();
    for (IClassProperty* item : bag->GetChildren(IClassProperty::ITEM_TAG)) {
        GuidePosition* read = nullptr;
        int error = 0;
        if (ReadPropertyObjectKeep(item, nullptr, read, nullptr, error) && read)
            m_entries.emplace_back(read);
    }
    return true;
}
