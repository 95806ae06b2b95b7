#pragma once
// "Add New Format": the name of a new format and the existing one it is
// copied from. The caller gives the names and does the copying.
#include <wx/dialog.h>

#include <string>
#include <vector>

class wxChoice;
class wxTextCtrl;

class CTableAddFormat : public wxDialog {
public:
    enum Ids { kName = 12030, kCopyFrom = 12354 };

    CTableAddFormat(wxWindow* parent, const std::vector<std::wstring>& names, int copyFrom);

    // False, with "Format already exists", for a name that equals an
    // existing one exactly (another case is another name).
    bool TakeValues();
    const std::wstring& GetNewName() const { return m_name; }
    int GetCopyFromIndex() const { return m_copyFrom; }

    wxTextCtrl* GetNameCtrl() const { return m_nameEdit; }
    wxChoice* GetCopyFromCtrl() const { return m_copyFromList; }

private:
    const std::vector<std::wstring>& m_names;
    std::wstring m_name;
    int m_copyFrom;
    wxTextCtrl* m_nameEdit;
    wxChoice* m_copyFromList;
};
