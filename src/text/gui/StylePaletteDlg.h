#pragma once
// The "Text Style" palette: the story's styles to choose from, the current
// one selected; a name typed that no style has defines a new paragraph
// style from the selected text.
#include <wx/dialog.h>

#include <string>
#include <vector>

class wxComboBox;

class StylePaletteDlg : public wxDialog {
public:
    StylePaletteDlg(wxWindow* parent, const std::vector<std::wstring>& styles, const std::wstring& current);

    // Empty when no style is chosen.
    std::wstring GetStyle() const;
    wxComboBox* GetStyleCtrl() const { return m_style; }

    static bool Ask(wxWindow* parent, const std::vector<std::wstring>& styles, std::wstring& style);

private:
    wxComboBox* m_style;
};
