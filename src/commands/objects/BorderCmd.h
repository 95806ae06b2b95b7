#pragma once
// "Set Border": chosen properties of the selected objects' artistic
// borders (by mask), the whole border, or no border. Undo gives every
// object under the selection its own border back.
#include "commands/SelectionCmd.h"
#include "commands/objects/ObjectStyleDetacher.h"

#include <memory>
#include <vector>

class Border;

class BorderCmd : public SelectionCmd {
public:
    enum : int {
        kWidth = 0x1,
        kCornerArt = 0x2,
        kSideArt = 0x4,
        kAlign = 0x8,
        kDrawnBeforeFill = 0x10,
        kScalable = 0x20,
        kWhole = 0x3F,
    };

    // Takes the border over; null with kWhole takes borders away.
    BorderCmd(std::unique_ptr<Border> border, int mask);
    ~BorderCmd() override;
    const char* GetRuntimeClassName() const { return "BorderCmd"; }
    std::wstring GetDescription(int) const override { return L"Set Border"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    std::unique_ptr<Border> NewBorderFor(const DrawObject& object) const;

    // The objects under the selection, children before their container,
    // each with its own border as it was (null for none).
    std::vector<DrawObject*> Walk() const;
    std::vector<std::unique_ptr<Border>> m_saved;
    std::unique_ptr<Border> m_border;
    int m_mask;
    ObjectStyleDetacher m_styles;
};
