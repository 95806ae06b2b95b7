#include "commands/pages/WebMasterLayerCmd.h"

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/TreeConnection.h"

#include <algorithm>
#include <memory>

namespace {
enum : int { kSpreadLayersChanged = 107, kMastersShown = 59, kLayersChanged = 55 };
}

void WebMasterLayerCmd::Apply(const std::vector<int32_t>& masters, const std::set<int>& known, std::set<int>& left)
{
    KendrelDoc* document = m_spread ? m_spread->GetDocument() : nullptr;
    if (!document)
        return;
    // The old master layers leave; a master shown hidden stays hidden.
    std::set<int> hidden = known;
    left.clear();
    std::vector<std::unique_ptr<TreeConnection>> old;
    for (Layer* layer = m_spread->GetFirstLayer(); layer;) {
        Layer* next = m_spread->GetNextLayer(layer);
        if (layer->HasPageItems()) {
            const Spread* master = layer->GetPageItem(0);
            const int index = master ? document->IndexOfMasterSpread(master) : -1;
            if (index >= 0 && !layer->GetInfo()->IsVisible()) {
                hidden.insert(index);
                left.insert(index);
            }
            old.push_back(layer->Disconnect());
        }
        layer = next;
    }
    const auto make = [&](int32_t index, bool front) {
        Spread* master = index >= 0 && index < document->GetMasterSpreadCount() ? document->GetMasterSpread(index)
                                                                                   : nullptr;
        if (!master)
            return;
        auto info = std::make_shared<LayerInfo>(LayerInfo::MakeMaster());
        if (hidden.count(index))
            info->SetVisible(false);
        auto* layer = new Layer(std::move(info), 1);
        if (front)
            m_spread->AppendChild(layer);
        else
            m_spread->PrependChild(layer);
        layer->SetPageItem(0, master);
    };
    // The first in the list ends up frontmost, the last at the back.
    const auto own = std::find(masters.begin(), masters.end(), kOwnLayers);
    for (auto it = own == masters.end() ? own : own + 1; it != masters.end(); ++it)
        make(*it, false);
    for (auto it = own; it != masters.begin();)
        make(*--it, true);
    document->OnHint(kSpreadLayersChanged, m_spread);
    document->OnHint(kMastersShown, nullptr);
    document->OnHint(kLayersChanged, nullptr);
    for (auto& record : old)
        record->DeleteObject();
}
