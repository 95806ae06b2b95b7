#pragma once
// The history lists under the Undo and Redo buttons: the active view's
// steps, newest first, and running the first `count` of them at once.
#include <string>
#include <vector>

class KendrelView;
class UndoCmdTarget;
class wxMenu;

namespace UndoHistory {

// The view's undo target, or null.
UndoCmdTarget* FindTarget(const KendrelView* view);
// The steps a list shows; empty when there is nothing to undo (redo).
std::vector<std::wstring> Lines(const KendrelView* view, bool undo);
// Undoes (redoes) the first `count` steps; the number it ran.
int Run(const KendrelView* view, bool undo, int count);
// A menu of the lines, the n-th line's item id `firstId + n`; null when empty.
wxMenu* BuildMenu(const std::vector<std::wstring>& lines, int firstId);

} // namespace UndoHistory
