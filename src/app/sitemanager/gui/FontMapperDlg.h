#pragma once
// "Substitute Missing Fonts" for one font (or, with the plural caption,
// one stand-in for several): the ordered fonts used in its place, added
// from the installed fonts in the style the Bold and Italic boxes choose,
// deleted, moved or cleared. It edits the caller's copy of a font map; the
// caller keeps the copy on OK.
#include "app/sitemanager/FontMapEdit.h"

#include <wx/dialog.h>

#include <functional>

class wxButton;
class wxCheckBox;
class wxListBox;
class wxStaticText;

class FontMapperDlg : public wxDialog {
public:
    // `fullFace` is the font whose substitutes are edited; `caption` names
    // it (or the several it stands for, when `plural`).
    FontMapperDlg(
        wxWindow* parent, OCFontMap& map, const std::wstring& fullFace, const std::wstring& caption, bool plural);

    // The installed families offered (the system's unless set, for tests).
    void SetFamilies(std::vector<std::wstring> families);
    void SetStyle(bool bold, bool italic);
    // The buttons, on the lists' selections.
    void AddChosen();
    void DeleteSelected();
    void MoveSelected(int by);
    void Default();
    // The map from a font map file, or the map into one; false (told) when
    // the file cannot be read or written.
    bool ImportFrom(const std::wstring& file);
    bool ExportTo(const std::wstring& file);
    void SetTeller(std::function<void(const std::wstring&)> tell) { m_tell = std::move(tell); }

    wxListBox* GetSubstitutesList() const { return m_substitutes; }
    wxListBox* GetAvailableList() const { return m_available; }
    wxButton* GetAddButton() const { return m_add; }
    wxButton* GetDeleteButton() const { return m_delete; }
    wxButton* GetUpButton() const { return m_up; }
    wxButton* GetDownButton() const { return m_down; }
    wxStaticText* GetPreview() const { return m_preview; }

private:
    void FillSubstitutes(int select);
    void FillAvailable(const std::wstring& reselect);
    void UpdateButtons();
    void Preview(const std::wstring& family, bool bold, bool italic);
    std::wstring ChosenFullFace() const;

    void Tell(const std::wstring& text);

    OCFontMap& m_map;
    FontMapEdit m_edit;
    std::function<void(const std::wstring&)> m_tell;
    std::vector<std::wstring> m_families;
    std::vector<std::wstring> m_offered;
    bool m_bold = false;
    bool m_italic = false;
    wxListBox* m_substitutes;
    wxListBox* m_available;
    wxCheckBox* m_boldBox;
    wxCheckBox* m_italicBox;
    wxButton* m_add;
    wxButton* m_delete;
    wxButton* m_up;
    wxButton* m_down;
    wxButton* m_default;
    wxStaticText* m_preview;
};
