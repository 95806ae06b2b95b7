#pragma once
// Clears, sets or toggles edges in the two stickiness sets of the selected
// objects. Undo and redo put back the sets each object had.
#include "commands/SelectionCmd.h"

#include <cstdint>
#include <vector>

class AlterStickyCmd : public SelectionCmd {
public:
    enum Mode : int { kClear = 0, kSet = 1, kToggle = 2 };

    AlterStickyCmd(int mode, uint8_t stuckMask, uint8_t lyingMask);

    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    struct State {
        DrawObject* object; // not owned: the document keeps it while the step can be undone
        uint8_t stuck, lying;
    };
    std::vector<State> Capture() const;
    static void Apply(const std::vector<State>& states);
    uint8_t Altered(uint8_t set, uint8_t mask) const;

    int m_mode;
    uint8_t m_stuckMask;
    uint8_t m_lyingMask;
    std::vector<State> m_before;
    std::vector<State> m_after;
};
