#pragma once
// The modal wait for background picture adjustments: "Waiting for effects to
// render" with a Cancel button. It ends with OK when the last job has been
// delivered, or with Cancel when the user gives up waiting.
#include <wx/dialog.h>

class WaitDialog : public wxDialog {
public:
    explicit WaitDialog(wxWindow* parent);
    // Installs the dialog as the image-adjustment manager's way of waiting.
    static void InstallAsAdjustImageWaiter(wxWindow* parent);
    static void UninstallAdjustImageWaiter();
};
