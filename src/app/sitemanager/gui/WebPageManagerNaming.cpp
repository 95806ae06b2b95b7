#include "app/sitemanager/gui/WebPageManagerNaming.h"


#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const wxString kTitleOptions[] = {L"Use page name as title", L"Specify HTML title"};

} // namespace

WebPageManagerNaming::WebPageManagerNaming(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebPageManagerRowsPage(parent, document, std::move(startPages), kTemplate)
{
    wxBoxSizer* footer = GetFooter();
    footer->Add(new wxStaticText(this, wxID_ANY, L"Ticked pages:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* option = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, kTitleOptions);
    option->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { FooterTitleOption(e.GetSelection() == 1); });
    footer->Add(option, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* title = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(180, -1),
                                 wxTE_PROCESS_ENTER);
    title->SetHint(L"HTML title");
    title->Bind(wxEVT_TEXT_ENTER, [this, title](wxCommandEvent&) { FooterTitle(title->GetValue()); });
    footer->Add(title, 0, wxALIGN_CENTER_VERTICAL);
}

void WebPageManagerNaming::InsertColumns()
{
    AddColumn(kPageCol, L"Page", 110);
    AddColumn(kNameCol, L"Page Name", 120);
    AddColumn(kTitleOptionCol, L"HTML Title Option", 160);
    AddColumn(kTitleCol, L"HTML Title Input", 150);
    AddColumn(kFileCol, L"File Name", 120);
    SetColumnKind(kNameCol, new wxGridCellTextEditor, nullptr);
    SetColumnKind(kTitleOptionCol, new wxGridCellChoiceEditor(2, kTitleOptions), nullptr);
    SetColumnKind(kTitleCol, new wxGridCellTextEditor, nullptr);
    SetColumnKind(kFileCol, new wxGridCellTextEditor, nullptr);
}

void WebPageManagerNaming::FillRow(int row)
{
    const auto& r = Row(row);
    SetCell(row, kNameCol, r.pageName);
    SetCell(row, kTitleOptionCol, kTitleOptions[r.ownTitle ? 1 : 0]);
    SetCell(row, kTitleCol, r.ShownTitle(), r.ownTitle);
    SetCell(row, kFileCol, r.fileName);
    GetGrid()->RefreshBlock(row, 0, row, kColumns - 1);
}

bool WebPageManagerNaming::ApplyEdit(int row, int column, const std::wstring& text)
{
    const auto index = static_cast<size_t>(row);
    switch (column) {
    case kNameCol:
        return m_rows.SetPageName(index, text);
    case kTitleOptionCol:
        m_rows.SetTitleOption(index, text == kTitleOptions[1]);
        return true;
    case kTitleCol:
        return m_rows.SetTitle(index, text);
    case kFileCol:
        return m_rows.SetFileName(index, text);
    default:
        return false;
    }
}

void WebPageManagerNaming::FooterTitleOption(bool ownTitle)
{
    m_rows.SetTitleOptionOfTicked(ownTitle);
    ShowAllRows();
}

bool WebPageManagerNaming::FooterTitle(const wxString& title)
{
    const bool accepted = m_rows.SetTitleOfTicked(title.ToStdWstring());
    ShowAllRows();
    return accepted;
}
