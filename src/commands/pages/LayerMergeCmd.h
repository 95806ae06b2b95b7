#pragma once
// Moves the objects and guides of several layers of a spread onto one
// target layer and takes the emptied layers out. Objects from layers above
// the target end above its own, those from below end below; each block
// keeps its order. The removed layers are the command's until undo puts
// them back.
#include "commands/DocumentCmd.h"
#include "document/Guides.h"

#include <memory>
#include <vector>

class Layer;
class LayerInfo;
class Spread;
class TreeConnection;

class LayerMergeCmd : public DocumentCmd {
public:
    LayerMergeCmd(Spread* spread, std::vector<std::shared_ptr<LayerInfo>> sources, std::shared_ptr<LayerInfo> target);
    ~LayerMergeCmd() override;

    std::wstring GetDescription(int) const override { return L"Merge Layers"; }
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void MoveLayer(Layer* source, Layer* target, bool below);

    Spread* m_spread; // not owned
    std::vector<std::shared_ptr<LayerInfo>> m_sources;
    std::shared_ptr<LayerInfo> m_target;
    std::vector<std::unique_ptr<TreeConnection>> m_objectPlaces; // in move order
    std::vector<std::unique_ptr<TreeConnection>> m_layerPlaces;  // removed layers, owned while out
    Guides m_savedVertical;
    Guides m_savedHorizontal;
    bool m_merged = false;
};
