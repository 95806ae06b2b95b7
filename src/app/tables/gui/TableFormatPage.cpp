#include "app/tables/gui/TableFormatPage.h"

#include "app/tables/FormatNames.h"
#include "app/tables/TableFormatAreas.h"
#include "app/tables/gui/CTableAddFormat.h"
#include "app/tables/gui/CellFormatSheet.h"
#include "app/tables/gui/InvalidInput.h"
#include "app/tables/gui/TableCellPropertiesSheet.h"
#include "app/tables/gui/TableFormatCtrl.h"
#include "document/core/KendrelDoc.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include <algorithm>

namespace {

struct PageButton {
    int id;
    const char* label;
    const char* tip;
};

const PageButton kPageButtons[] = {
    {TableFormatPage::kAdd, "&Add...", nullptr},          {TableFormatPage::kEdit, "&Edit...", nullptr},
    {TableFormatPage::kDelete, "&Delete", nullptr},       {TableFormatPage::kApply, "&Apply", nullptr},
    {TableFormatPage::kRename, "&Rename...", nullptr},    {TableFormatPage::kRemoveRow, "-", "Remove Row"},
    {TableFormatPage::kAddRow, "+", "Add Row"},           {TableFormatPage::kRemoveColumn, "-", "Remove Column"},
    {TableFormatPage::kAddColumn, "+", "Add Column"},
};

} // namespace

TableFormatPage::TableFormatPage(wxWindow* parent, const KendrelDoc& document, TableFormatAreas& areas,
                                 std::function<void()> notifyEdited)
    : wxPanel(parent, wxID_ANY), m_areas(areas), m_notify(std::move(notifyEdited))
{
    m_list = new wxListBox(this, kList, wxDefaultPosition, wxSize(150, 160));
    m_grid = new TableFormatCtrl(this, areas);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(this, wxID_ANY, "&Cell Style:"));
    left->Add(m_list, 1, wxEXPAND | wxTOP, 4);
    auto* listButtons = new wxGridSizer(3, 4, 4);
    auto* lineButtons = new wxBoxSizer(wxHORIZONTAL);
    for (const PageButton& b : kPageButtons) {
        auto* button = new wxButton(this, b.id, b.label, wxDefaultPosition, wxDefaultSize, b.tip ? wxBU_EXACTFIT : 0);
        if (b.tip) {
            button->SetToolTip(b.tip);
            lineButtons->Add(button, 0, wxRIGHT, 4);
        } else {
            listButtons->Add(button, 0, wxEXPAND);
        }
    }
    left->Add(listButtons, 0, wxTOP, 6);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(m_grid, 1, wxEXPAND);
    right->Add(lineButtons, 0, wxTOP, 6);
    auto* all = new wxBoxSizer(wxHORIZONTAL);
    all->Add(left, 0, wxEXPAND | wxALL, 6);
    all->Add(right, 1, wxEXPAND | wxALL, 6);
    SetSizerAndFit(all);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddFormat(); }, kAdd);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditFormat(); }, kEdit);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteFormat(); }, kDelete);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RenameFormat(); }, kRename);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ApplyFormat(); }, kApply);
    for (int id : {kRemoveRow, kAddRow, kRemoveColumn, kAddColumn})
        Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { ChangeLines(id); }, id);
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateButtons(); });
    m_grid->SetOnSelectionChanged([this] { OnGridSelectionChanged(); });

    m_askName = [this](const std::vector<std::wstring>& names, int& copyFrom, std::wstring& name) {
        CTableAddFormat dialog(this, names, copyFrom);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        copyFrom = dialog.GetCopyFromIndex();
        name = dialog.GetNewName();
        return true;
    };
    m_editCell = [this, &document](Table::CellFormat& format) {
        TableCellPropertiesSheet sheet(this, document, false, true);
        CellFormatSheet::Load(sheet, format);
        if (sheet.ShowModal() != wxID_OK)
            return false;
        CellFormatSheet::Save(sheet, format);
        return true;
    };
    m_rename = [this](std::wstring& name) {
        wxTextEntryDialog dialog(this, "Name:", "Rename Cell Format", name);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        name = dialog.GetValue().ToStdWstring();
        return true;
    };
    Reload();
}

wxButton* TableFormatPage::GetButton(int id) const
{
    return dynamic_cast<wxButton*>(FindWindow(id));
}

void TableFormatPage::SetBinding(int binding)
{
    m_grid->SetBinding(binding);
}

void TableFormatPage::Reload()
{
    m_grid->ClearSelection();
    Refill(wxNOT_FOUND);
}

void TableFormatPage::Refill(int select)
{
    m_list->Clear();
    for (const Table::CellFormat& format : m_areas.GetCellFormats())
        m_list->Append(wxString(format.GetName()));
    if (select >= 0 && select < static_cast<int>(m_list->GetCount()))
        m_list->SetSelection(select);
    m_grid->Refresh();
    UpdateButtons();
}

void TableFormatPage::UpdateButtons()
{
    const bool editable = !m_areas.IsProtected();
    const bool selected = m_list->GetSelection() != wxNOT_FOUND;
    for (int id : {kRemoveRow, kAddRow, kRemoveColumn, kAddColumn})
        GetButton(id)->Enable(editable);
    m_list->Enable(editable);
    m_grid->Enable(editable);
    GetButton(kAdd)->Enable(editable);
    GetButton(kEdit)->Enable(editable && selected);
    GetButton(kRename)->Enable(editable && selected);
    GetButton(kApply)->Enable(editable && selected);
    GetButton(kDelete)->Enable(editable && selected && m_list->GetCount() > 1);
}

void TableFormatPage::OnGridSelectionChanged()
{
    const int format = m_areas.FormatOfSelection(m_grid->GetSelection());
    m_list->SetSelection(format >= 0 && format < static_cast<int>(m_list->GetCount()) ? format : wxNOT_FOUND);
    UpdateButtons();
}

bool TableFormatPage::EditCellFormat(Table::CellFormat& format)
{
    if (!m_editCell || !m_editCell(format))
        return false;
    m_notify();
    return true;
}

void TableFormatPage::AddFormat()
{
    if (m_areas.IsProtected() || m_areas.GetCellFormats().empty() || !m_askName)
        return;
    std::vector<std::wstring> names;
    for (const Table::CellFormat& format : m_areas.GetCellFormats())
        names.push_back(format.GetName());
    int copyFrom = std::max(0, m_list->GetSelection());
    std::wstring name;
    if (!m_askName(names, copyFrom, name) || copyFrom < 0 || copyFrom >= static_cast<int>(names.size()))
        return;
    Table::CellFormat copy = m_areas.GetCellFormats()[static_cast<size_t>(copyFrom)];
    copy.SetName(name);
    if (!EditCellFormat(copy))
        return;
    m_areas.AddCellFormat(copy);
    Refill(static_cast<int>(m_areas.GetCellFormats().size()) - 1);
}

void TableFormatPage::EditFormat()
{
    const int index = m_list->GetSelection();
    if (index == wxNOT_FOUND || m_areas.IsProtected())
        return;
    Table::CellFormat edited = m_areas.GetCellFormats()[static_cast<size_t>(index)];
    if (EditCellFormat(edited)) {
        m_areas.CellFormats()[static_cast<size_t>(index)] = edited;
        m_grid->Refresh();
    }
}

void TableFormatPage::DeleteFormat()
{
    const int index = m_list->GetSelection();
    if (index == wxNOT_FOUND || m_areas.IsProtected() || m_areas.GetCellFormats().size() < 2)
        return;
    m_areas.DeleteCellFormat(index);
    Refill(wxNOT_FOUND);
    m_notify();
}

void TableFormatPage::RenameFormat()
{
    const int index = m_list->GetSelection();
    if (index == wxNOT_FOUND || m_areas.IsProtected() || !m_rename)
        return;
    std::wstring name = m_areas.GetCellFormats()[static_cast<size_t>(index)].GetName();
    if (!m_rename(name))
        return;
    for (const Table::CellFormat& format : m_areas.GetCellFormats())
        if (FormatNamesEqual(format.GetName(), name)) {
            InvalidInput::Tell(m_list, "Format already exists");
            return;
        }
    m_areas.CellFormats()[static_cast<size_t>(index)].SetName(name);
    Refill(index);
    m_notify();
}

void TableFormatPage::ApplyFormat()
{
    const int index = m_list->GetSelection();
    if (m_areas.IsProtected() || m_grid->GetSelection().empty())
        return;
    m_areas.ApplyCellFormat(m_grid->GetSelection(), index);
    m_grid->Refresh();
    m_notify();
}

void TableFormatPage::ChangeLines(int buttonId)
{
    if (m_areas.IsProtected())
        return;
    m_grid->ClearSelection();
    m_list->SetSelection(wxNOT_FOUND);
    bool changed = false;
    switch (buttonId) {
    case kAddRow: changed = m_areas.AddRow(); break;
    case kRemoveRow: changed = m_areas.RemoveRow(); break;
    case kAddColumn: changed = m_areas.AddColumn(); break;
    case kRemoveColumn: changed = m_areas.RemoveColumn(); break;
    default: break;
    }
    UpdateButtons();
    m_grid->Refresh();
    if (changed)
        m_notify();
}
