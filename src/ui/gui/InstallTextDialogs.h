#pragma once
// Puts the text commands' dialogs (fields, anchors, questions) in place,
// parented to the window.
class wxWindow;

void InstallTextDialogs(wxWindow* parent);
