#include "tools/curve/CropFeatherBox.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/CropCmd.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "tools/ContextBarEdit.h"
#include "tools/Tool.h"

#include <cmath>

namespace CropFeatherBox {

bool Create(Tool& tool, ContextBarCreateRecord& record)
{
    if (record.id == kLabelId) {
        record.type = ContextBarControl::kLabel;
        record.control = std::make_shared<ContextBarLabel>(L"Feather:");
        return true;
    }
    if (record.id != kBoxId)
        return false;
    Tool* owner = &tool;
    record.type = ContextBarControl::kEdit;
    record.control = std::make_shared<ContextBarEdit>(
        0, kMaxPixels, 1, L" px", [owner] { return Shown(owner->GetSelection()) / kUnitsPerPixel; },
        [owner](double pixels) {
            Apply(owner->GetDocument(), owner->GetSelection(), int32_t(std::lround(pixels * kUnitsPerPixel)));
        });
    return true;
}

int32_t Shown(const Selection* selection)
{
    const DrawObject* object = selection ? selection->GetObjectAt(0) : nullptr;
    return object ? object->GetClipFeather() : 0;
}

bool Apply(KendrelDoc* document, Selection* selection, int32_t width)
{
    if (!document || !selection || !selection->GetSingleObject())
        return false;
    CmdTransaction transaction;
    transaction.Open(document, L"Adjust Crop Feather");
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::kFeather, width)), *selection);
    transaction.Close();
    return true;
}

} // namespace CropFeatherBox
