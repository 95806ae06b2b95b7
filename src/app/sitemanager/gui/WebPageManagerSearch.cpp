#include "app/sitemanager/gui/WebPageManagerSearch.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxTextCtrl* FooterText(wxWindow* parent, const wxString& hint)
{
    auto* text = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(150, -1),
                                wxTE_PROCESS_ENTER);
    text->SetHint(hint);
    return text;
}

} // namespace

WebPageManagerSearch::WebPageManagerSearch(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebPageManagerRowsPage(parent, document, std::move(startPages), kTemplate)
{
    wxBoxSizer* footer = GetFooter();
    footer->Add(new wxStaticText(this, wxID_ANY, L"Ticked pages:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    wxTextCtrl* description = FooterText(this, L"Description");
    description->Bind(wxEVT_TEXT_ENTER,
                      [this, description](wxCommandEvent&) { FooterDescription(description->GetValue()); });
    footer->Add(description, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    wxTextCtrl* keywords = FooterText(this, L"Keywords");
    keywords->Bind(wxEVT_TEXT_ENTER, [this, keywords](wxCommandEvent&) { FooterKeywords(keywords->GetValue()); });
    footer->Add(keywords, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* include = new wxCheckBox(this, wxID_ANY, L"Include Keywords");
    include->Bind(wxEVT_CHECKBOX, [this, include](wxCommandEvent&) { FooterInclude(include->GetValue()); });
    footer->Add(include, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* language = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, ToChoices(WebPageManagerSearchRows::Codes()));
    language->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { FooterLanguage(e.GetSelection()); });
    footer->Add(language, 0, wxALIGN_CENTER_VERTICAL);
}

void WebPageManagerSearch::InsertColumns()
{
    AddColumn(kPageCol, L"Page", 110);
    AddColumn(kDescriptionCol, L"Description For Search Engines", 175);
    AddColumn(kKeywordsCol, L"Keywords For Search Engines", 170);
    AddColumn(kIncludeCol, L"Include Keywords", 130);
    AddColumn(kLanguageCol, L"Language Codes", 110);
    SetColumnKind(kDescriptionCol, new wxGridCellTextEditor, nullptr);
    SetColumnKind(kKeywordsCol, new wxGridCellTextEditor, nullptr);
    SetColumnKind(kIncludeCol, new wxGridCellBoolEditor, new wxGridCellBoolRenderer);
    SetColumnKind(kLanguageCol, new wxGridCellChoiceEditor(ToChoices(WebPageManagerSearchRows::Codes())), nullptr);
}

void WebPageManagerSearch::FillRow(int row)
{
    const auto& r = Row(row);
    SetCell(row, kDescriptionCol, r.description);
    SetCell(row, kKeywordsCol, r.keywords);
    SetCell(row, kIncludeCol, r.includeSiteKeywords ? L"1" : L"");
    SetCell(row, kLanguageCol, r.language);
    GetGrid()->RefreshBlock(row, 0, row, kColumns - 1);
}

bool WebPageManagerSearch::ApplyEdit(int row, int column, const std::wstring& text)
{
    const auto index = static_cast<size_t>(row);
    switch (column) {
    case kDescriptionCol:
        m_rows.SetDescription(index, text);
        return true;
    case kKeywordsCol:
        m_rows.SetKeywords(index, text);
        return true;
    case kIncludeCol:
        m_rows.SetInclude(index, text == L"1");
        return true;
    case kLanguageCol: {
        // Only a suggested code is taken; anything else leaves the page's codes.
        const std::vector<std::wstring> codes = WebPageManagerSearchRows::Codes();
        for (size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == text)
                return m_rows.SetLanguage(index, static_cast<int>(i));
        return false;
    }
    default:
        return false;
    }
}

void WebPageManagerSearch::FooterDescription(const wxString& text)
{
    m_rows.SetDescriptionOfTicked(text.ToStdWstring());
    ShowAllRows();
}

void WebPageManagerSearch::FooterKeywords(const wxString& text)
{
    m_rows.SetKeywordsOfTicked(text.ToStdWstring());
    ShowAllRows();
}

void WebPageManagerSearch::FooterInclude(bool include)
{
    m_rows.SetIncludeOfTicked(include);
    ShowAllRows();
}

bool WebPageManagerSearch::FooterLanguage(int codeIndex)
{
    const bool accepted = m_rows.SetLanguageOfTicked(codeIndex);
    ShowAllRows();
    return accepted;
}
