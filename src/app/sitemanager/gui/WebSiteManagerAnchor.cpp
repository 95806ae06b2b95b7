#include "app/sitemanager/gui/WebSiteManagerAnchor.h"

#include "objects/DrawObject.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choicdlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>

WebSiteManagerAnchor::WebSiteManagerAnchor(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebSiteManagerRowsPage(parent, document, std::move(startPages), kTemplate, Options::WithAllPages(L"Delete"),
                             &SiteManagerMemory::anchorFilter)
{
    wxBoxSizer* footer = GetFooter();
    AddFooterLabel(L"Ticked anchors:");
    auto* rename = new wxButton(this, wxID_ANY, L"Rename...");
    rename->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RenameTicked(); });
    footer->Add(rename, 0, wxRIGHT, 6);
    auto* include = new wxCheckBox(this, wxID_ANY, L"Include In Navigation");
    include->Bind(wxEVT_CHECKBOX, [this, include](wxCommandEvent&) { FooterInclude(include->GetValue()); });
    footer->Add(include, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    AddFooterEdit(L"Title", 1, [this](const std::wstring& title) { FooterTitle(title); });
}

void WebSiteManagerAnchor::InsertColumns()
{
    AddColumn(WebSiteManagerAnchorRows::kPageCol, L"Page", 150);
    AddColumn(WebSiteManagerAnchorRows::kNameCol, L"Anchor", 130);
    AddColumn(WebSiteManagerAnchorRows::kPlacedOnCol, L"Placed On", 200);
    AddColumn(WebSiteManagerAnchorRows::kIncludeCol, L"Include In Navigation", 150);
    AddColumn(WebSiteManagerAnchorRows::kTitleCol, L"Title", 130);
    auto* include = new wxGridCellAttr;
    include->SetEditor(new wxGridCellBoolEditor);
    include->SetRenderer(new wxGridCellBoolRenderer);
    GetGrid()->SetColAttr(WebSiteManagerAnchorRows::kIncludeCol, include);
}

size_t WebSiteManagerAnchor::Populate(bool)
{
    m_rows.Populate(GetDocument(), ShowPagesAsFileNames(), RememberedFilter());
    return m_rows.GetRowCount();
}

void WebSiteManagerAnchor::FillRow(int row)
{
    const SiteAnchorRow& anchor = m_rows.Row(static_cast<size_t>(row));
    const bool include = anchor.info.GetIncludeInNav();
    SetCell(row, WebSiteManagerAnchorRows::kNameCol, anchor.name, false);
    SetCell(row, WebSiteManagerAnchorRows::kPlacedOnCol, anchor.placedOn, false);
    SetCell(row, WebSiteManagerAnchorRows::kIncludeCol, include ? L"1" : L"");
    SetCell(row, WebSiteManagerAnchorRows::kTitleCol, WebSiteManagerAnchorRows::TitleText(anchor), include);
}

std::wstring WebSiteManagerAnchor::RowText(int row)
{
    return m_rows.Row(static_cast<size_t>(row)).pageText;
}

bool WebSiteManagerAnchor::ApplyEdit(int row, int column, const std::wstring& text)
{
    switch (column) {
    case WebSiteManagerAnchorRows::kIncludeCol:
        m_rows.SetInclude(static_cast<size_t>(row), text == L"1");
        return true;
    case WebSiteManagerAnchorRows::kTitleCol:
        m_rows.SetTitle(static_cast<size_t>(row), text, false);
        return true;
    default:
        return false;
    }
}

void WebSiteManagerAnchor::ShowRow(int row)
{
    if (!IsRow(row) || !showText)
        return;
    const SiteAnchorRow& anchor = m_rows.Row(static_cast<size_t>(row));
    if (anchor.story)
        showText(nullptr, anchor.story, anchor.offset, anchor.offset + 1);
    else
        showText(anchor.object, nullptr, 0, 0);
}

void WebSiteManagerAnchor::Tell(const std::wstring& text)
{
    if (m_tell)
        m_tell(text);
    else
        wxMessageBox(text, L"Anchor Name", wxOK | wxICON_EXCLAMATION, this);
}

bool WebSiteManagerAnchor::RenameTicked()
{
    if (m_rows.CountChecked() == 0)
        return false;
    std::wstring name;
    for (;;) {
        if (m_askName) {
            if (!m_askName(name))
                return false;
        } else {
            wxTextEntryDialog dialog(this, L"Please insert a new name for the selected anchors:", L"Anchor Name", name);
            if (dialog.ShowModal() != wxID_OK)
                return false;
            name = dialog.GetValue().ToStdWstring();
        }
        const std::wstring problem = m_rows.RenameTicked(name);
        if (problem.empty())
            break;
        Tell(problem);
    }
    ShowAllRows();
    return true;
}

bool WebSiteManagerAnchor::DeleteRow(int row)
{
    if (!IsRow(row))
        return false;
    int choice = -1;
    if (m_askLinks) {
        choice = m_askLinks();
    } else {
        const wxString choices[] = {L"Leave them alone", L"Delete them", L"Redirect them to link to the anchor's page"};
        wxSingleChoiceDialog dialog(this,
                                    L"Are you sure you want to remove this anchor?\n\nWhat do you want to do about "
                                    L"hyperlinks to this anchor?",
                                    L"Remove Anchor", 3, choices);
        if (dialog.ShowModal() == wxID_OK)
            choice = dialog.GetSelection();
    }
    if (choice < 0)
        return false;
    m_rows.Delete(GetDocument(), static_cast<size_t>(row), static_cast<WebSiteManagerAnchorRows::LinkChoice>(choice));
    ShowRows(m_rows.GetRowCount());
    return true;
}

void WebSiteManagerAnchor::FooterInclude(bool include)
{
    m_rows.SetIncludeOfTicked(include);
    ShowAllRows();
}

void WebSiteManagerAnchor::FooterTitle(const std::wstring& title)
{
    m_rows.SetTitleOfTicked(title);
    ShowAllRows();
}
