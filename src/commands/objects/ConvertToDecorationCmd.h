#pragma once
// "Convert to Photo Frame": each selected object becomes a picture frame a
// photo can be dropped into, in its place. An object with a decoration keeps
// it on the frame; a frame is copied; any other object is drawn, and when
// its drawing has a hole, the hole becomes the frame's outline and the
// drawing its border art; without a hole the object's outline becomes an
// empty frame with the object's line. Undo puts the objects back.
#include "commands/objects/ConvertToCmd.h"

class ConvertToDecorationCmd : public ConvertToCmd {
public:
    std::wstring GetDescription(int) const override { return L"Convert to Photo Frame"; }
    static bool CanConvert() { return true; }

    // The border art's settings.
    static constexpr uint32_t kBorderFlags = 0x820F;
    static constexpr uint32_t kBorderWeight = 18000;
    // The drawing's resolution, and document units per inch.
    static constexpr int kDpi = 300;
    static constexpr int kUnitsPerInch = 72000;

protected:
    std::vector<std::unique_ptr<DrawObject>> Convert(DrawObject& object, KendrelDoc* document) override;

private:
    static std::unique_ptr<DrawObject> KeepDecoration(DrawObject& object);
    static std::unique_ptr<DrawObject> BorderFromDrawing(DrawObject& object, KendrelDoc* document);
    static std::unique_ptr<DrawObject> EmptyFrame(DrawObject& object, KendrelDoc* document);
};
