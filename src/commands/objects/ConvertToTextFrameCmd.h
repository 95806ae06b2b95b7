#pragma once
// "Convert to Shaped Frame": each selected shape becomes a text frame of the
// same outline, in its place (a shape of several curves, several frames of
// one text flow).
#include "commands/objects/ConvertToCmd.h"

class ConvertToTextFrameCmd : public ConvertToCmd {
public:
    std::wstring GetDescription(int) const override { return L"Convert to Shaped Frame"; }

protected:
    std::vector<std::unique_ptr<DrawObject>> Convert(DrawObject& object, KendrelDoc* document) override;
};
