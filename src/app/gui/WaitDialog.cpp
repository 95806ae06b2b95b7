#include "app/gui/WaitDialog.h"

#include "document/core/AdjustImageThreadManager.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

WaitDialog* g_shown = nullptr;

} // namespace

WaitDialog::WaitDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Waiting...")
{
    SetName("WaitDialog");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, "Waiting for effects to render"), 0, wxALL, 12);
    sizer->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALIGN_CENTER | wxBOTTOM, 12);
    SetSizerAndFit(sizer);
}

void WaitDialog::InstallAsAdjustImageWaiter(wxWindow* parent)
{
    GetAdjustImageThread().SetWaiter(
        [parent] {
            WaitDialog dialog(parent);
            g_shown = &dialog;
            const int answer = dialog.ShowModal();
            g_shown = nullptr;
            return answer == wxID_OK;
        },
        [](bool ok) {
            if (g_shown && g_shown->IsModal())
                g_shown->EndModal(ok ? wxID_OK : wxID_CANCEL);
        });
}

void WaitDialog::UninstallAdjustImageWaiter()
{
    GetAdjustImageThread().SetWaiter({}, {});
}
