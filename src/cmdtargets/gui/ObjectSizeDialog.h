#pragma once
// "Size Objects": whether every selected object takes the last selected
// object's width, its height, or both.
#include "cmdtargets/ICommandPrompt.h"

#include <wx/dialog.h>

class wxCheckBox;

class ObjectSizeDialog : public wxDialog {
public:
    explicit ObjectSizeDialog(wxWindow* parent);

    ICommandPrompt::SizeChoice GetChoice() const;
    wxCheckBox* GetSameWidth() const { return m_width; }
    wxCheckBox* GetSameHeight() const { return m_height; }

private:
    wxCheckBox* m_width = nullptr;
    wxCheckBox* m_height = nullptr;
};
