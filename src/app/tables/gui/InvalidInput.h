#pragma once
// Bad input in a table dialog: a message, then the focus on the control at
// fault; the dialog then stays open. Tests take the messages through a hook.
#include <wx/string.h>

#include <functional>

class wxWindow;

class InvalidInput {
public:
    using Hook = std::function<void(const wxString& message)>;
    static void Tell(wxWindow* control, const wxString& message);
    // Replaces the message box (null gives it back); the previous hook.
    static Hook SetHook(Hook hook);
};
