#include "app/sitemanager/gui/WebPageManagerRedirect.h"

#include "attributes/Hyperlink.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

WebPageManagerRedirect::WebPageManagerRedirect(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebPageManagerRowsPage(parent, document, std::move(startPages), kTemplate)
{
    wxBoxSizer* footer = GetFooter();
    footer->Add(new wxStaticText(this, wxID_ANY, L"Ticked pages:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* link = new wxButton(this, wxID_ANY, L"Redirect To...");
    link->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FooterLink(); });
    footer->Add(link, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* delay = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(60, -1), wxTE_PROCESS_ENTER);
    delay->SetHint(L"Delay");
    delay->Bind(wxEVT_TEXT_ENTER, [this, delay](wxCommandEvent&) { FooterNumber(kDelayCol, delay->GetValue()); });
    footer->Add(delay, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* condition = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   ToChoices(WebPageManagerRedirectRows::ConditionTexts()));
    condition->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { FooterCondition(e.GetSelection()); });
    footer->Add(condition, 0, wxALIGN_CENTER_VERTICAL);
    BindChooser(kLinkCol, [this](int row) { ChooseLink(row); });
}

void WebPageManagerRedirect::InsertColumns()
{
    AddColumn(kPageCol, L"Page", 110);
    AddColumn(kLinkCol, L"Redirect To", 180);
    AddColumn(kDelayCol, L"Time Delay (sec)", 105);
    AddColumn(kConditionCol, L"Redirect Condition", 150);
    AddColumn(kWidthCol, L"Screen Width (pix)", 115);
    AddColumn(kHeightCol, L"Screen Height (pix)", 115);
    SetColumnKind(kLinkCol, nullptr, nullptr);
    SetColumnKind(kDelayCol, new wxGridCellTextEditor, nullptr);
    SetColumnKind(kConditionCol, new wxGridCellChoiceEditor(ToChoices(WebPageManagerRedirectRows::ConditionTexts())),
                  nullptr);
    SetColumnKind(kWidthCol, new wxGridCellTextEditor, nullptr);
    SetColumnKind(kHeightCol, new wxGridCellTextEditor, nullptr);
}

void WebPageManagerRedirect::FillRow(int row)
{
    const auto index = static_cast<size_t>(row);
    const auto& r = Row(row);
    SetCell(row, kLinkCol, r.linkText);
    SetCell(row, kDelayCol, wxString::Format(L"%d", r.delay), m_rows.IsEnabled(index, kDelayCol));
    SetCell(row, kConditionCol, WebPageManagerRedirectRows::ConditionTexts()[static_cast<size_t>(r.condition)],
            m_rows.IsEnabled(index, kConditionCol));
    SetCell(row, kWidthCol, wxString::Format(L"%d", r.width), m_rows.IsEnabled(index, kWidthCol));
    SetCell(row, kHeightCol, wxString::Format(L"%d", r.height), m_rows.IsEnabled(index, kHeightCol));
    GetGrid()->RefreshBlock(row, 0, row, kColumns - 1);
}

bool WebPageManagerRedirect::ApplyEdit(int row, int column, const std::wstring& text)
{
    const auto index = static_cast<size_t>(row);
    if (column == kConditionCol) {
        const auto& texts = WebPageManagerRedirectRows::ConditionTexts();
        const auto found = std::find(texts.begin(), texts.end(), text);
        return found != texts.end() && m_rows.SetCondition(index, static_cast<int>(found - texts.begin()));
    }
    return m_rows.SetNumber(index, column, text);
}

bool WebPageManagerRedirect::Choose(const Hyperlink* current, std::unique_ptr<Hyperlink>& chosen)
{
    return chooseLink && chooseLink(current, chosen);
}

void WebPageManagerRedirect::ChooseLink(int row)
{
    std::unique_ptr<Hyperlink> chosen;
    if (!Choose(Row(row).link.get(), chosen))
        return;
    m_rows.SetLink(GetDocument(), static_cast<size_t>(row), chosen.get());
    FillRow(row);
}

void WebPageManagerRedirect::FooterLink()
{
    std::unique_ptr<Hyperlink> chosen;
    if (!Choose(nullptr, chosen))
        return;
    m_rows.SetLinkOfTicked(GetDocument(), chosen.get());
    ShowAllRows();
}

bool WebPageManagerRedirect::FooterNumber(int column, const wxString& text)
{
    const bool accepted = m_rows.SetNumberOfTicked(column, text.ToStdWstring());
    ShowAllRows();
    return accepted;
}

bool WebPageManagerRedirect::FooterCondition(int condition)
{
    const bool accepted = m_rows.SetConditionOfTicked(condition);
    ShowAllRows();
    return accepted;
}
