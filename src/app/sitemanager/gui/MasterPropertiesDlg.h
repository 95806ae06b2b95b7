#pragma once
// "Master Page Properties": a page of settings (name, size in pixels,
// selection colour) and a page for the background (the site's appearance
// or the master's own) for one or several master pages, or for a new one.
// Sizes the masters do not share start empty and stay as they are unless
// typed.
#include "app/sitemanager/MasterProperties.h"

#include <wx/dialog.h>

class wxChoice;
class wxColourPickerCtrl;
class wxStaticText;
class wxTextCtrl;

class MasterPropertiesDlg : public wxDialog {
public:
    MasterPropertiesDlg(wxWindow* parent, MasterProperties& properties);

    // The controls' values into the properties; false (with the reason in
    // `problem`) when a size is not a number in range.
    bool Store(std::wstring& problem);

    wxTextCtrl* GetNameCtrl() const { return m_name; }
    wxTextCtrl* GetWidthCtrl() const { return m_width; }
    wxTextCtrl* GetHeightCtrl() const { return m_height; }
    wxChoice* GetBackgroundCtrl() const { return m_background; }
    wxColourPickerCtrl* GetColourCtrl() const { return m_colour; }
    wxStaticText* GetIdCtrl() const { return m_id; }

    // Asks; the values are in the properties on OK; false when cancelled.
    static bool Ask(wxWindow* parent, MasterProperties& properties);

private:
    MasterProperties& m_properties;
    std::wstring m_initialName;
    wxTextCtrl* m_name;
    wxStaticText* m_id;
    wxTextCtrl* m_width;
    wxTextCtrl* m_height;
    wxColourPickerCtrl* m_colour;
    wxChoice* m_background;
};
