#include "app/tables/gui/InvalidInput.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

namespace {

InvalidInput::Hook& InvalidInputHook()
{
    static InvalidInput::Hook hook;
    return hook;
}

} // namespace

void InvalidInput::Tell(wxWindow* control, const wxString& message)
{
    if (InvalidInputHook())
        InvalidInputHook()(message);
    else
        wxMessageBox(message, wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(), wxOK | wxICON_EXCLAMATION,
                     control ? wxGetTopLevelParent(control) : nullptr);
    if (control)
        control->SetFocus();
}

InvalidInput::Hook InvalidInput::SetHook(Hook hook)
{
    return std::exchange(InvalidInputHook(), std::move(hook));
}
