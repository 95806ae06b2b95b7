#pragma once
// "Insert New Table of Contents": the new contents' name, its title
// ("Contents" at first) and the prefix of its level styles, chosen among
// the default prefix and those the document's definitions use. A name is
// taken only when it is not empty and no definition has it.
#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

class TocDefinitions;
class wxComboBox;
class wxTextCtrl;

class InsertTocDlg : public wxDialog {
public:
    static constexpr const wchar_t* kNameTaken =
        L"A Table of Contents with this name already exists or the name is invalid.";

    InsertTocDlg(wxWindow* parent, const TocDefinitions& definitions);

    // The default prefix first, then each other prefix of the definitions once, in list order.
    static std::vector<std::wstring> PrefixChoices(const TocDefinitions& definitions);
    static bool IsNameAccepted(const TocDefinitions& definitions, const std::wstring& name);

    std::wstring GetTocName() const;
    std::wstring GetTocTitle() const;
    std::wstring GetStylePrefix() const;
    wxTextCtrl* GetNameCtrl() const { return m_name; }
    wxTextCtrl* GetTitleCtrl() const { return m_title; }
    wxComboBox* GetPrefixCtrl() const { return m_prefix; }

    // Refuses (with the message) a name that is not accepted.
    bool Validate() override;
    // Where the refusal goes (a message box unless set).
    void SetMessageSink(std::function<void(const std::wstring&)> sink) { m_sink = std::move(sink); }

private:
    const TocDefinitions& m_definitions;
    wxTextCtrl* m_name;
    wxTextCtrl* m_title;
    wxComboBox* m_prefix;
    std::function<void(const std::wstring&)> m_sink;
};
