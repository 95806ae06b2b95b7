#pragma once
// "Convert to Picture Frame": each selected object becomes an empty picture
// frame of its outline, in its place; undo puts the objects back.
#include "commands/objects/ConvertToCmd.h"

class ConvertToPictureFrameCmd : public ConvertToCmd {
public:
    std::wstring GetDescription(int) const override { return L"Convert to Picture Frame"; }
    static bool CanConvert() { return true; }

protected:
    std::vector<std::unique_ptr<DrawObject>> Convert(DrawObject& object, KendrelDoc* document) override;
};
