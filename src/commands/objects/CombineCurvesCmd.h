#pragma once
// Puts the curves of the selected curve objects of each spread into one new
// curve object there, so that overlapping parts can make holes. Selected
// objects that are not curves stay as they are.
#include "commands/objects/ReplaceCurvesCmd.h"

class CombineCurvesCmd : public ReplaceCurvesCmd {
public:
    std::wstring GetDescription(int) const override { return L"Combine Curves"; }

protected:
    void Replace(const Selection& selection) override;
};
