#pragma once
// The table dialogs whose OK checks the input first: the body above OK and
// Cancel, and OK closing the dialog only when the check passes.
#include <functional>

class wxDialog;
class wxSizer;

void LayOutCheckedDialog(wxDialog& dialog, wxSizer* body, std::function<bool()> takeValues);
