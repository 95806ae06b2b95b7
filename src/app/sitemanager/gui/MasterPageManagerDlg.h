#pragma once
// "Master Page Manager": the site's master pages (add, delete, view) and,
// for one page or all of them, which masters it shows in what order, front
// to back, around its own contents. "Set" applies the order; every change
// is one undo step.
#include "app/sitemanager/MasterPageManager.h"
#include "app/sitemanager/MasterProperties.h"
#include "app/sitemanager/SitePageRow.h"

#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

class MasterOrderList;
class wxButton;
class wxChoice;
class wxListBox;

class MasterPageManagerDlg : public wxDialog {
public:
    // `firstMaster` is selected first (-1 none).
    MasterPageManagerDlg(wxWindow* parent, KendrelDoc& document, int firstMaster);

    // How View shows a master in the page view; View is off without one.
    void SetMasterShower(std::function<void(int)> shower) { m_shower = std::move(shower); }
    // How yes-no questions are asked (a message box unless set).
    void SetAsker(std::function<bool(const std::wstring&)> asker) { m_ask = std::move(asker); }
    // How the copy and the deletion are asked for (their dialogs unless set):
    // the copy's source and choice; the deleted master's label (empty for
    // several) and whether links to their anchors go.
    void SetCopyAsker(std::function<bool(int&, MasterPageManager::CopyChoice&)> asker)
    {
        m_askCopy = std::move(asker);
    }
    void SetDeleteAsker(std::function<bool(const std::wstring&, bool&)> asker) { m_askDelete = std::move(asker); }
    // How the properties of a new master or of the selected ones are asked
    // for (their dialog unless set); false when cancelled.
    void SetPropertiesAsker(std::function<bool(MasterProperties&)> asker) { m_askProperties = std::move(asker); }

    // The buttons. Add asks for the new master's properties first.
    void AddMaster();
    void EditSelected();
    void CopySelected();
    void DeleteSelected();
    void ViewSelected();
    void MoveRow(int by);
    void SetOrder();
    // The page picker's choice: 0 all pages, else the page row's index + 1.
    void ChoosePage(int item);

    std::vector<MasterPageManager::LayerRow> GetRows() const;
    wxListBox* GetMasterList() const { return m_masters; }
    wxChoice* GetPagePicker() const { return m_pages; }
    MasterOrderList* GetLayerList() const { return m_layers; }
    wxButton* GetViewButton() const { return m_view; }
    wxButton* GetDeleteButton() const { return m_delete; }
    wxButton* GetCopyButton() const { return m_copy; }
    wxButton* GetPropertiesButton() const { return m_properties; }
    wxButton* GetUpButton() const { return m_up; }
    wxButton* GetDownButton() const { return m_down; }

    static const wchar_t kAllPagesQuestion[];
    static const wchar_t kDeleteQuestion[];

private:
    void FillMasters();
    void FillLayers();
    void UpdateButtons();
    std::vector<int> SelectedMasters() const;
    // The spreads the picker's choice stands for.
    std::vector<int> ChosenPages() const;
    bool Ask(const std::wstring& question);
    bool AskProperties(MasterProperties& properties);
    void SelectLast();

    KendrelDoc& m_document;
    MasterPageManager m_manager;
    std::vector<SitePageRow> m_pageRows;
    std::function<void(int)> m_shower;
    std::function<bool(const std::wstring&)> m_ask;
    std::function<bool(int&, MasterPageManager::CopyChoice&)> m_askCopy;
    std::function<bool(const std::wstring&, bool&)> m_askDelete;
    std::function<bool(MasterProperties&)> m_askProperties;

    wxListBox* m_masters = nullptr;
    wxButton* m_add = nullptr;
    wxButton* m_copy = nullptr;
    wxButton* m_delete = nullptr;
    wxButton* m_view = nullptr;
    wxButton* m_properties = nullptr;
    wxChoice* m_pages = nullptr;
    MasterOrderList* m_layers = nullptr;
    wxButton* m_up = nullptr;
    wxButton* m_down = nullptr;
    wxButton* m_set = nullptr;
};
