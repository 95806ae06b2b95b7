#pragma once
// "Convert to Picture": the selected objects of each spread are drawn into
// one picture, which takes their place (above the first of them) at the
// size they covered. Undo puts the objects back.
#include "commands/objects/ReplaceObjectsCmd.h"

#include <vector>

class ConvertSelectionCmd : public ReplaceObjectsCmd<DrawObject> {
public:
    std::wstring GetDescription(int) const override { return L"Convert to Picture"; }

    // The picture's resolution, and document units per inch.
    static constexpr int kDpi = 150;
    static constexpr int kUnitsPerInch = 72000;

protected:
    void Replace(const Selection& selection) override;

private:
    // The picture of the objects of one spread; null when they draw nothing.
    static DrawObject* Picture(const std::vector<DrawObject*>& objects, KendrelDoc* document);
};
