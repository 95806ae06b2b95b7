#pragma once
// Adds a layer to a spread, deletes one, or swaps a layer's settings with
// another set. A deleted layer (or an added one whose addition is undone)
// is held by the command with its objects until it comes back.
#include "commands/DocumentCmd.h"

#include <memory>
#include <vector>

class Layer;
class LayerInfo;
class Spread;
class TreeConnection;

class LayerCmd : public DocumentCmd {
public:
    enum Kind : int { kAdd = 0, kDelete = 1, kEdit = 2 };

    // Add: the new layer goes after the index-th layer (first for -1).
    // Delete: the index-th layer goes.
    LayerCmd(Spread* spread, int kind, int index, const LayerInfo* settings);
    // Edit: the layer whose settings are target takes a copy of settings.
    LayerCmd(Spread* spread, std::shared_ptr<LayerInfo> target, const LayerInfo& settings);
    ~LayerCmd() override;

    std::wstring GetDescription(int) const override;
    void Do() override { Redo(); }
    void Undo() override;
    void Redo() override;

private:
    Layer* LayerAt(int index) const;
    std::unique_ptr<TreeConnection> RemoveLayer(int index);
    void InsertLayer();
    void SwapSettings();
    void Hint(int hint) const;
    void HintSpreadWrap() const;
    void Apply();
    void Revert();
    std::vector<Spread*> PageMasters() const;
    void SwapPageMasters(std::vector<Spread*> before);

    Spread* m_spread; // not owned
    int m_kind;
    int m_index;
    std::shared_ptr<LayerInfo> m_target;
    std::unique_ptr<LayerInfo> m_settings;
    Layer* m_newLayer = nullptr; // owned while m_undone
    bool m_undone = false;
    std::unique_ptr<TreeConnection> m_removed; // a deleted layer, owned
    std::wstring m_deletedName;
    std::vector<Spread*> m_pageMasters; // what the pages showed before the last run
};

// Puts the layers of a spread in a given order; undo and redo swap orders.
class LayerReorderCmd : public DocumentCmd {
public:
    LayerReorderCmd(Spread* spread, std::vector<std::shared_ptr<LayerInfo>> order);
    std::wstring GetDescription(int) const override { return L"Reorder Layers"; }
    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    void Redo() override;

private:
    Spread* m_spread; // not owned
    std::vector<std::shared_ptr<LayerInfo>> m_order;
};
