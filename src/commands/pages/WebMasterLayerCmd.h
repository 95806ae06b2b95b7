#pragma once
// Rebuilds the layers that show master pages on a page from an ordered
// list of masters, front to back, in which kOwnLayers marks where the
// page's own layers lie. Undo rebuilds them from the list they had.
#include "commands/DocumentCmd.h"

#include <cstdint>
#include <set>
#include <vector>

class Spread;

class WebMasterLayerCmd : public DocumentCmd {
public:
    static constexpr int32_t kOwnLayers = 999999;

    WebMasterLayerCmd(Spread* spread, std::vector<int32_t> oldMasters, std::vector<int32_t> newMasters)
        : m_spread(spread), m_old(std::move(oldMasters)), m_new(std::move(newMasters))
    {
    }
    std::wstring GetDescription(int) const override { return L"Edit master layers"; }
    void Do() override { Redo(); }
    void Undo() override { Apply(m_old, m_hiddenOld, m_hiddenNew); }
    void Redo() override { Apply(m_new, m_hiddenNew, m_hiddenOld); }

private:
    // `hidden`: masters known hidden in the state being made; `left` takes
    // those hidden in the state being left.
    void Apply(const std::vector<int32_t>& masters, const std::set<int>& hidden, std::set<int>& left);

    Spread* m_spread; // not owned
    std::vector<int32_t> m_old;
    std::vector<int32_t> m_new;
    // A hidden master layer dropped by one list is hidden again when the
    // other list brings it back.
    std::set<int> m_hiddenOld;
    std::set<int> m_hiddenNew;
};
