#include "app/sitemanager/gui/MasterPageManagerDlg.h"

#include "app/sitemanager/gui/MasterCopyDlg.h"
#include "app/sitemanager/gui/MasterDeleteDlg.h"
#include "app/sitemanager/gui/MasterOrderList.h"
#include "app/sitemanager/gui/MasterPropertiesDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>


const wchar_t MasterPageManagerDlg::kAllPagesQuestion[] =
    L"This will apply the master page settings to all pages. Do you wish to continue?";
const wchar_t MasterPageManagerDlg::kDeleteQuestion[] = L"Are you sure you want to delete this master page?";

MasterPageManagerDlg::MasterPageManagerDlg(wxWindow* parent, KendrelDoc& document, int firstMaster)
    : wxDialog(parent, wxID_ANY, "Master Page Manager", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_document(document), m_manager(document)
{
    m_masters = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(220, 200), 0, nullptr, wxLB_EXTENDED);
    m_add = new wxButton(this, wxID_ANY, "&Add...");
    m_copy = new wxButton(this, wxID_ANY, "&Copy...");
    m_delete = new wxButton(this, wxID_ANY, "&Delete...");
    m_view = new wxButton(this, wxID_ANY, "&View");
    m_properties = new wxButton(this, wxID_ANY, "&Properties");
    m_pages = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(240, -1));
    m_layers = new MasterOrderList(this);
    m_up = new wxButton(this, wxID_ANY, "&Up");
    m_down = new wxButton(this, wxID_ANY, "Do&wn");
    m_set = new wxButton(this, wxID_ANY, "&Set");

    m_masters->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateButtons(); });
    m_masters->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { ViewSelected(); });
    m_add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddMaster(); });
    m_copy->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CopySelected(); });
    m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteSelected(); });
    m_view->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ViewSelected(); });
    m_properties->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditSelected(); });
    m_pages->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { ChoosePage(event.GetSelection()); });
    m_layers->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateButtons(); });
    m_up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveRow(-1); });
    m_down->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveRow(1); });
    m_set->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SetOrder(); });

    // A list with its buttons stacked on its right.
    const auto listWithButtons = [](wxWindow* list, std::initializer_list<wxButton*> buttons) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        for (wxButton* button : buttons)
            column->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(list, 1, wxEXPAND | wxRIGHT, 8);
        row->Add(column, 0);
        return row;
    };
    wxSizer* masterRow = listWithButtons(m_masters, {m_add, m_copy, m_delete, m_view, m_properties});
    wxSizer* layerRow = listWithButtons(m_layers, {m_up, m_down, m_set});

    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(new wxStaticText(this, wxID_ANY, "&Master pages:"), 0, wxLEFT | wxRIGHT | wxTOP, 12);
    all->Add(masterRow, 1, wxEXPAND | wxALL, 12);
    all->Add(new wxStaticText(this, wxID_ANY, "&Pages:"), 0, wxLEFT | wxRIGHT, 12);
    all->Add(m_pages, 0, wxEXPAND | wxALL, 12);
    all->Add(new wxStaticText(this, wxID_ANY,
                              "Check which master pages to attach, and re-order pages by moving them up and down. "
                              "Items at the top of the list appear in front of those below. Unchecked master pages "
                              "are ignored. Click on 'Set' to apply master page settings."),
             0, wxLEFT | wxRIGHT, 12);
    all->Add(layerRow, 1, wxEXPAND | wxALL, 12);
    all->Add(CreateStdDialogButtonSizer(wxCLOSE), 0, wxALL | wxALIGN_RIGHT, 8);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); }, wxID_CLOSE);
    SetSizerAndFit(all);
    SetEscapeId(wxID_CLOSE);

    m_pages->Append("All Pages");
    m_pageRows = SitePageRow::Collect(document, false);
    for (const SitePageRow& row : m_pageRows)
        m_pages->Append(std::wstring(size_t(row.level) * 2, L' ') + row.text);
    FillMasters();
    if (firstMaster >= 0 && firstMaster < static_cast<int>(m_masters->GetCount()))
        m_masters->SetSelection(firstMaster);
    m_pages->SetSelection(0);
    FillLayers();
    CentreOnParent();
}

bool MasterPageManagerDlg::Ask(const std::wstring& question)
{
    if (m_ask)
        return m_ask(question);
    return wxMessageBox(question, GetTitle(), wxYES_NO | wxICON_QUESTION, this) == wxYES;
}

void MasterPageManagerDlg::FillMasters()
{
    m_masters->Clear();
    for (int i = 0; i < m_manager.GetMasterCount(); ++i)
        m_masters->Append(m_manager.GetMasterLabel(i));
    UpdateButtons();
}

std::vector<int> MasterPageManagerDlg::ChosenPages() const
{
    const int item = m_pages->GetSelection();
    std::vector<int> pages;
    for (size_t i = 0; i < m_pageRows.size(); ++i)
        if (item <= 0 || size_t(item) == i + 1)
            pages.push_back(m_pageRows[i].pageIndex);
    return pages;
}

void MasterPageManagerDlg::FillLayers()
{
    const std::vector<int> pages = ChosenPages();
    m_layers->SetRows(pages.size() == 1 ? m_manager.RowsForPage(pages.front()) : m_manager.RowsForPages(pages));
    UpdateButtons();
}

void MasterPageManagerDlg::ChoosePage(int item)
{
    if (m_pages->GetSelection() != item)
        m_pages->SetSelection(item);
    FillLayers();
}

std::vector<int> MasterPageManagerDlg::SelectedMasters() const
{
    wxArrayInt selected;
    m_masters->GetSelections(selected);
    return std::vector<int>(selected.begin(), selected.end());
}

std::vector<MasterPageManager::LayerRow> MasterPageManagerDlg::GetRows() const
{
    return m_layers->GetRows();
}

void MasterPageManagerDlg::UpdateButtons()
{
    const size_t masters = SelectedMasters().size();
    m_delete->Enable(masters > 0);
    m_copy->Enable(masters > 0);
    m_properties->Enable(masters > 0);
    m_view->Enable(masters == 1 && m_shower != nullptr);
    m_up->Enable(m_layers->CanMove(-1));
    m_down->Enable(m_layers->CanMove(1));
    m_set->Enable(!m_pageRows.empty());
}

void MasterPageManagerDlg::SelectLast()
{
    FillMasters();
    const int last = m_manager.GetMasterCount() - 1;
    m_masters->DeselectAll();
    m_masters->SetSelection(last);
    m_masters->EnsureVisible(last);
    FillLayers();
}

bool MasterPageManagerDlg::AskProperties(MasterProperties& properties)
{
    return m_askProperties ? m_askProperties(properties) : MasterPropertiesDlg::Ask(this, properties);
}

void MasterPageManagerDlg::AddMaster()
{
    MasterProperties properties(m_document, {});
    if (AskProperties(properties) && properties.Apply()) {
        SelectLast();
        if (m_shower)
            m_shower(properties.GetMasters().back());
    }
}

void MasterPageManagerDlg::EditSelected()
{
    const std::vector<int> selected = SelectedMasters();
    if (selected.empty())
        return;
    MasterProperties properties(m_document, selected);
    if (AskProperties(properties))
        properties.Apply();
    // Names may have changed: the lists again, the same masters selected.
    FillMasters();
    m_masters->DeselectAll();
    for (int index : selected)
        m_masters->SetSelection(index);
    FillLayers();
    UpdateButtons();
}

void MasterPageManagerDlg::CopySelected()
{
    const std::vector<int> selected = SelectedMasters();
    int source = selected.empty() ? 0 : selected.front();
    MasterPageManager::CopyChoice choice;
    const bool asked = m_askCopy ? m_askCopy(source, choice) : MasterCopyDlg::Ask(this, m_manager, source, choice);
    if (!asked || !m_manager.CopyMaster(source, choice))
        return;
    SelectLast();
    if (m_shower)
        m_shower(m_manager.GetMasterCount() - 1);
}

void MasterPageManagerDlg::DeleteSelected()
{
    const std::vector<int> selected = SelectedMasters();
    if (selected.empty())
        return;
    const std::wstring label = selected.size() == 1 ? m_manager.GetMasterLabel(selected.front()) : std::wstring();
    bool removeLinks = true;
    bool yes = false;
    if (m_askDelete)
        yes = m_askDelete(label, removeLinks);
    else if (m_ask)
        yes = Ask(kDeleteQuestion);
    else
        yes = MasterDeleteDlg::Ask(this, label, removeLinks);
    if (!yes)
        return;
    m_manager.DeleteMasters(selected, removeLinks);
    FillMasters();
    FillLayers();
}

void MasterPageManagerDlg::ViewSelected()
{
    const std::vector<int> selected = SelectedMasters();
    if (selected.size() == 1 && m_shower)
        m_shower(selected.front());
}

void MasterPageManagerDlg::MoveRow(int by)
{
    m_layers->MoveSelected(by);
    UpdateButtons();
}

void MasterPageManagerDlg::SetOrder()
{
    const std::vector<int> pages = ChosenPages();
    if (pages.empty())
        return;
    if (m_pages->GetSelection() <= 0 && !Ask(kAllPagesQuestion))
        return;
    m_manager.ApplyToPages(pages, GetRows());
    FillLayers();
}
