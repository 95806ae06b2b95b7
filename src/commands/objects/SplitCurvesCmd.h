#pragma once
// Turns each sub-curve of each selected curve object into a curve object of
// its own, in the object's place (the last sub-curve's piece first).
#include "commands/objects/ReplaceCurvesCmd.h"

class SplitCurvesCmd : public ReplaceCurvesCmd {
public:
    std::wstring GetDescription(int) const override { return L"Split Curves"; }

protected:
    void Replace(const Selection& selection) override;
};
