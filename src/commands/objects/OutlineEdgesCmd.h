#pragma once
// Sets on which sides of its path an object's outline is drawn.
#include "commands/SelectionCmd.h"

#include <cstdint>
#include <vector>

class OutlineEdgesCmd : public SelectionCmd {
public:
    explicit OutlineEdgesCmd(uint32_t sides) : m_sides(sides) {}
    std::wstring GetDescription(int) const override { return L"Outline Edges"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    uint32_t m_sides;
    std::vector<uint32_t> m_saved; // selection order
};
