#pragma once
// "Copy Master Page": which master to copy and what the copy takes with it.
#include "app/sitemanager/MasterPageManager.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;

class MasterCopyDlg : public wxDialog {
public:
    MasterCopyDlg(wxWindow* parent, const MasterPageManager& manager, int source);

    int GetSource() const;
    MasterPageManager::CopyChoice GetChoice() const;
    wxChoice* GetSourceCtrl() const { return m_source; }

    // Asks; false when cancelled.
    static bool Ask(wxWindow* parent, const MasterPageManager& manager, int& source,
                    MasterPageManager::CopyChoice& choice);

private:
    wxChoice* m_source;
    wxCheckBox* m_objects;
    wxCheckBox* m_background;
    wxCheckBox* m_html;
};
