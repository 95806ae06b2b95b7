#pragma once
// Replaces each selected object by the curves of the outline it draws (one
// curve, or a group of them), with its look and place; undo puts the
// objects back.
#include "commands/objects/ConvertToCmd.h"

class ConvertToCurvesCmd : public ConvertToCmd {
public:
    std::wstring GetDescription(int) const override { return L"Convert to Curves"; }
    static bool CanConvert() { return true; }

protected:
    std::vector<std::unique_ptr<DrawObject>> Convert(DrawObject& object, KendrelDoc* document) override;
};
