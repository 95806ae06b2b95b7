#pragma once
// The "Sort" dialog of the text commands: the order (normal or a list of
// day or month names), ascending or descending, case sensitivity and
// whether numbers sort as text.
#include "text/commands/TextCmdHelper.h"

class wxWindow;

// Shows the dialog over the parent; false when cancelled.
bool ShowSortDialog(wxWindow* parent, TextCmdHelper::SortChoice& choice);
