#pragma once
// The polygon fill mode of the selected objects.
#include "commands/SelectionCmd.h"

#include <cstdint>
#include <vector>

class FillModeSelectionCmd : public SelectionCmd {
public:
    explicit FillModeSelectionCmd(int32_t mode) : m_mode(mode) {}
    std::wstring GetDescription(int) const override { return L"Polygon Fill Mode"; }
    // Whether any selected object has a fill mode.
    static bool IsApplicable(const Selection& selection);
    // False when a selected object with a fill mode has another one.
    static bool IsMode(const Selection& selection, int32_t mode);
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    int32_t m_mode;
    std::vector<int32_t> m_saved;
};
