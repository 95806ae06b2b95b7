#pragma once
// "Border Edges": switches edges of the selected objects' borders on and
// off (the mask's bits take the given bits). Objects without a border are
// left alone; undo gives each bordered object its own former flags.
#include "commands/SelectionCmd.h"

#include <cstdint>
#include <optional>
#include <vector>

class BorderEdgesCmd : public SelectionCmd {
public:
    BorderEdgesCmd(uint32_t bits, uint32_t mask) : m_bits(bits), m_mask(mask) {}
    std::wstring GetDescription(int) const override { return L"Border Edges"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    // Each selected object gets its border with these flags; none when it
    // has no border.
    void Apply(const std::vector<std::optional<uint32_t>>& flags);

    uint32_t m_bits;
    uint32_t m_mask;
    std::vector<std::optional<uint32_t>> m_saved; // selection order, of the first run
};
