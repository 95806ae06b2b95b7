#pragma once
// Replaces each selected object by a curve object of the outline it draws,
// with its look and place; undo puts the objects back.
#include "commands/objects/ReplaceCurvesCmd.h"

class ConvertToCurvesCmd : public ReplaceCurvesCmd {
public:
    std::wstring GetDescription(int) const override { return L"Convert to Curves"; }
    static bool CanConvert() { return true; }

protected:
    void Replace(const Selection& selection) override;
};
