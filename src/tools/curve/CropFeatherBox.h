#pragma once
// The "Feather:" caption and box the crop tools share on the context
// toolbar: the box shows the first selected object's crop feather in
// pixels and a typed width is one undo step on the selection.
#include <cstdint>

struct ContextBarCreateRecord;
class KendrelDoc;
class Selection;
class Tool;

namespace CropFeatherBox {

constexpr uint32_t kLabelId = 40239;
constexpr uint32_t kBoxId = 40238;
// Document units in a pixel, and the widest feather the box takes (pixels).
constexpr double kUnitsPerPixel = 750;
constexpr double kMaxPixels = 500;

// Fills the record for the caption or the box of `tool`; false for other ids.
bool Create(Tool& tool, ContextBarCreateRecord& record);
// The first selected object's feather in document units; 0 without one.
int32_t Shown(const Selection* selection);
// Sets the feather of the selected object as "Adjust Crop Feather"; false
// when there is no single object to feather.
bool Apply(KendrelDoc* document, Selection* selection, int32_t width);

} // namespace CropFeatherBox
