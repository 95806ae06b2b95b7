#pragma once
// "Convert to Shaped Frame": each selected shape becomes a text frame of the
// same outline, in its place.
#include "commands/objects/ReplaceObjectsCmd.h"

class ConvertToTextFrameCmd : public ReplaceObjectsCmd<DrawObject> {
public:
    std::wstring GetDescription(int) const override { return L"Convert to Shaped Frame"; }

private:
    void Replace(const Selection& selection) override;
};
