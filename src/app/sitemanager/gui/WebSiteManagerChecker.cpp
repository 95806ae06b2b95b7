#include "app/sitemanager/gui/WebSiteManagerChecker.h"

#include "objects/DrawObject.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

WebSiteManagerChecker::WebSiteManagerChecker(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebSiteManagerRowsPage(parent, document, std::move(startPages), kTemplate, Options::WithOffsiteLinks(L"Fix"),
        &SiteManagerMemory::checkerFilter)
{
    auto* filters = new wxBoxSizer(wxHORIZONTAL);
    filters->Add(new wxStaticText(this, wxID_ANY, L"Show:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_category = new wxChoice(this, wxID_ANY);
    for (const wchar_t* name : WebSiteManagerCheckerRows::kCategoryNames)
        m_category->Append(name);
    m_category->SetSelection(SiteManagerMemory::Shared().checkerCategory);
    m_category->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ChooseCategory(m_category->GetSelection()); });
    filters->Add(m_category, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    auto* scan = new wxButton(this, wxID_ANY, L"Scan");
    scan->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Rescan(); });
    filters->Add(scan, 0, wxALIGN_CENTER_VERTICAL);
    GetSizer()->Insert(1, filters, 0, wxBOTTOM, 4);

    AddFooterLabel(L"Ticked problems:");
    auto* fixAll = new wxButton(this, wxID_ANY, L"Fix All");
    fixAll->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FixTicked(); });
    GetFooter()->Add(fixAll);
    m_message = new wxTextCtrl(this, wxID_ANY, {}, wxDefaultPosition, wxSize(-1, 48), wxTE_MULTILINE | wxTE_READONLY);
    GetSizer()->Insert(3, m_message, 0, wxEXPAND | wxTOP, 4);
    // The scan's result stays until the user picks a row.
    GetGrid()->Bind(wxEVT_GRID_CELL_LEFT_CLICK, [this](wxGridEvent& event) {
        m_keepScanMessage = false;
        event.Skip();
    });
    GetGrid()->Bind(wxEVT_GRID_SELECT_CELL, [this](wxGridEvent& event) {
        if (!m_keepScanMessage && IsRow(event.GetRow()))
            m_message->SetValue(m_rows.Row(static_cast<size_t>(event.GetRow())).hint);
        event.Skip();
    });
}

void WebSiteManagerChecker::InsertColumns()
{
    AddColumn(WebSiteManagerCheckerRows::kPageCol, L"Page", 150);
    AddColumn(WebSiteManagerCheckerRows::kStatusCol, L"Status", 60);
    AddColumn(WebSiteManagerCheckerRows::kProblemCol, L"Problem", 290);
    AddColumn(WebSiteManagerCheckerRows::kFixCol, L"Fix", 50);
}

size_t WebSiteManagerChecker::Populate(bool)
{
    m_rows.SetCategory(GetDocument(), SiteManagerMemory::Shared().checkerCategory);
    m_rows.Scan(GetDocument(), ShowPagesAsFileNames(), RememberedFilter());
    TellScan();
    return m_rows.GetRowCount();
}

void WebSiteManagerChecker::TellScan()
{
    m_keepScanMessage = true;
    const size_t count = m_rows.GetData().size();
    m_message->SetValue(
        count == 0 ? std::wstring(L"No problems were found.") : std::to_wstring(count) + L" problem(s) found.");
}

void WebSiteManagerChecker::Rescan()
{
    ShowRows(Populate(false));
}

void WebSiteManagerChecker::ChooseCategory(int category)
{
    if (m_category->GetSelection() != category)
        m_category->SetSelection(category);
    SiteManagerMemory::Shared().checkerCategory = category;
    m_rows.SetCategory(GetDocument(), category);
    ShowRows(m_rows.GetRowCount());
}

void WebSiteManagerChecker::FillRow(int row)
{
    const SiteCheckerRow& problem = m_rows.Row(static_cast<size_t>(row));
    SetCell(row, WebSiteManagerCheckerRows::kStatusCol, WebSiteManagerCheckerRows::StatusText(problem), false);
    SetCell(row, WebSiteManagerCheckerRows::kProblemCol, problem.problem, false);
    SetCell(row, WebSiteManagerCheckerRows::kFixCol, WebSiteManagerCheckerRows::FixText(problem), false);
}

std::wstring WebSiteManagerChecker::RowText(int row)
{
    return m_rows.Row(static_cast<size_t>(row)).pageText;
}

void WebSiteManagerChecker::ShowRow(int row)
{
    if (!IsRow(row) || !showText)
        return;
    m_rows.Row(static_cast<size_t>(row)).link.ShowWith(showText);
}

bool WebSiteManagerChecker::FixRow(int row)
{
    if (!IsRow(row))
        return false;
    const auto index = static_cast<size_t>(row);
    m_message->SetValue(m_rows.Row(index).hint);
    if (!m_rows.Fix(GetDocument(), index))
        return false;
    FillRow(row);
    return true;
}

int WebSiteManagerChecker::FixTicked()
{
    const int fixed = m_rows.FixTicked(GetDocument());
    ShowAllRows();
    return fixed;
}
