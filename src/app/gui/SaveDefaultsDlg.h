#pragma once
// "Save Default Settings": which of the current site's settings become the
// defaults of new sites, as four check boxes preset from the last choice.
#include "tools/cmd/ToolsCmdTarget.h"

#include <wx/dialog.h>

#include <array>

class wxCheckBox;

class SaveDefaultsDlg : public wxDialog {
public:
    SaveDefaultsDlg(wxWindow* parent, const ToolsCmdTarget::DefaultChoices& boxes);

    // The boxes as the user left them.
    ToolsCmdTarget::DefaultChoices GetBoxes() const;
    wxCheckBox* GetBox(int index) const { return m_boxes[static_cast<size_t>(index)]; }

    // The prompt the Tools command target asks: the dialog, modal; true on Save.
    static bool Ask(wxWindow* parent, ToolsCmdTarget::DefaultChoices& boxes);

private:
    std::array<wxCheckBox*, 4> m_boxes{};
};
