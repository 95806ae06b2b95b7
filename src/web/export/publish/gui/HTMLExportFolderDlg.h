#pragma once
// "Publish To Disk Folder": the folder (typed, from the folders published to
// before, or browsed), all pages or the chosen ones, and merging first.
// Before it closes it makes sure the folder exists, the user agrees to
// publish over what lies there, and every page file can be written; the
// folder becomes the site's stored publish folder as an undoable step.
#include "web/export/publish/PublishFolderChoice.h"

#include <wx/dialog.h>

#include <functional>
#include <string>

class KendrelDoc;
class OCRegistry;
class wxCheckBox;
class wxCheckListBox;
class wxComboBox;

class HTMLExportFolderDlg : public wxDialog {
public:
    // What the checks tell and ask the user (message boxes unless set).
    struct Ask {
        std::function<void(const std::wstring&)> warn;
        std::function<bool(const std::wstring&)> question;
    };

    // `history` keeps the folders published to ("Web", "LastFolder1" ...);
    // null keeps them in memory only.
    HTMLExportFolderDlg(wxWindow* parent, KendrelDoc& document, int currentPage, OCRegistry* history);

    void SetAsk(Ask ask) { m_ask = std::move(ask); }
    // OK's checks and questions, in order; true when the dialog may close
    // (the folder then exists and is remembered in the history).
    bool CheckAndConfirm();
    // After OK: the folder becomes the stored publish folder (one undoable
    // step, none when it is the same), and the choices are remembered for
    // the next dialog of this run.
    void Commit();

    PublishFolderChoice GetChoice() const;
    bool GetMergeFirst() const;

    wxComboBox* GetFolderCtrl() const { return m_folder; }
    wxCheckBox* GetAllPagesCtrl() const { return m_all; }
    wxCheckBox* GetMergeCtrl() const { return m_merge; }
    wxCheckListBox* GetPagesCtrl() const { return m_pages; }

    // The remembered choices start afresh (tests).
    static void ForgetRemembered();

private:
    void OnBrowse(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void UpdateControls();

    KendrelDoc& m_document;
    OCRegistry* m_history;
    bool m_neverPublished;
    bool m_mergeAvailable = false;
    Ask m_ask;
    wxComboBox* m_folder = nullptr;
    wxCheckBox* m_merge = nullptr;
    wxCheckBox* m_all = nullptr;
    wxCheckListBox* m_pages = nullptr;
};
