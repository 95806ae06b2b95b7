#pragma once
// "Send to Layer": the layer of the current page the selection moves to.
#include "cmdtargets/ICommandPrompt.h"

#include <wx/dialog.h>

class wxChoice;

class SendToLayerDlg : public wxDialog {
public:
    SendToLayerDlg(wxWindow* parent, const ICommandPrompt::LayerChoice& choice);

    // The chosen layer's index in the list offered, -1 none.
    int GetChosen() const;
    wxChoice* GetLayers() const { return m_layers; }

private:
    wxChoice* m_layers = nullptr;
};
