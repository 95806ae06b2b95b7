#pragma once
// One paint of the pending format onto a selection, as one undoable step.
// Painting ends after one use unless it repeats (Ctrl held, or the painter
// made sticky).
class Selection;

namespace FormatPainting {

// False when nothing was painted: no format pending, an empty target, or a
// target that is the format's own source object.
bool ApplyFormat(Selection& target, bool repeat);

} // namespace FormatPainting
