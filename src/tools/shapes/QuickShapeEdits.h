#pragma once
// The undoable changes of the QuickShape tools: a finished handle drag or
// number box, Reset Parameters and Lock Geometry, for QuickShapes and for
// shaped text frames. Live changes during a drag are made on the object
// directly; the commit puts the object back to its saved state and runs the
// change as one command, so that undo returns to the state before the drag.
#include <memory>
#include <string>

class DrawObject;
class QuickShape;
class Selection;
class ShapedFrame;

namespace QuickShapeEdits {

// The undo names.
inline const wchar_t* const kEditQuickShape = L"Edit QuickShape";
inline const wchar_t* const kEditShapedFrame = L"Edit Shaped Frame";

// The live object's present state becomes one step; before it the object
// takes back the saved state (a copy taken when the drag began).
void CommitLiveEdit(Selection& selection, DrawObject& live, const DrawObject& saved, const std::wstring& description);
// The type's default adjustments, as one step.
void ResetParameters(Selection& selection, QuickShape& shape);
// The geometry lock turned over, the lock taking the shape's own box as its
// reference, as one step; false when the type has no lock.
bool ToggleLock(Selection& selection, QuickShape& shape);
bool ToggleLock(Selection& selection, ShapedFrame& frame);

} // namespace QuickShapeEdits
