#include "app/sitemanager/gui/WebPageManagerSearchEng.h"

#include "document/core/KendrelDoc.h"
#include "web/site/urls/WebUrls.h"
#include "web/visitors/WebAbsoluteLinkVisitor.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

int IndexOf(const std::vector<std::wstring>& list, const std::wstring& text)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == text)
            return static_cast<int>(i);
    return -1;
}

const std::wstring& Entry(const std::vector<std::wstring>& list, int index)
{
    static const std::wstring none;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : none;
}

} // namespace

WebPageManagerSearchEng::WebPageManagerSearchEng(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebPageManagerRowsPage(parent, document, std::move(startPages), kTemplate)
{
    wxBoxSizer* footer = GetFooter();
    footer->Add(new wxStaticText(this, wxID_ANY, L"Ticked pages:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* override = new wxCheckBox(this, wxID_ANY, L"Override Site");
    override->Bind(wxEVT_CHECKBOX, [this, override](wxCommandEvent&) {
        m_rows.SetCheckOfTicked(WebPageManagerSearchEngRows::kOverride, override->GetValue());
        ShowAllRows();
    });
    footer->Add(override, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* frequency = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   ToChoices(GetChangeFrequencyChoices()));
    frequency->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
        m_rows.SetFrequencyOfTicked(e.GetSelection());
        ShowAllRows();
    });
    footer->Add(frequency, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* priority = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, ToChoices(GetPriorityChoices()));
    priority->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
        m_rows.SetPriorityOfTicked(e.GetSelection());
        ShowAllRows();
    });
    footer->Add(priority, 0, wxALIGN_CENTER_VERTICAL);

    auto* site = new wxBoxSizer(wxHORIZONTAL);
    m_sitemap = new wxCheckBox(this, wxID_ANY, L"Create search engine sitemap file");
    m_sitemap->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSitemapBox(m_sitemap->GetValue()); });
    site->Add(m_sitemap, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    auto* settings = new wxButton(this, wxID_ANY, L"Site, Search Engine Settings...");
    settings->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (requestSiteSettings)
            requestSiteSettings();
    });
    site->Add(settings, 0, wxALIGN_CENTER_VERTICAL);
    GetSizer()->Add(site, 0, wxTOP, 4);
    m_sitemap->SetValue(GetDocument().GetSiteSettings().searchEngineFlags & WebPageManagerSearchEngRows::kSitemapBit);
}

bool WebPageManagerSearchEng::OnSetActive()
{
    const bool shown = WebPageManagerRowsPage::OnSetActive();
    m_sitemap->SetValue(m_rows.GetSitemap());
    return shown;
}

void WebPageManagerSearchEng::OnSitemapBox(bool on)
{
    WebAbsoluteLinkVisitor links(&GetDocument());
    if (!links.EnsureSiteBaseUrl(true)) {
        m_sitemap->SetValue(false);
        return;
    }
    m_sitemap->SetValue(on);
    m_rows.SetSitemap(on);
    ShowAllRows();
}

void WebPageManagerSearchEng::InsertColumns()
{
    AddColumn(kPageCol, L"Page", 110);
    AddColumn(kOverrideCol, L"Override Site", 105);
    AddColumn(kTagsCol, L"Create Tags", 103);
    AddColumn(kIndexCol, L"Index Page", 100);
    AddColumn(kFollowCol, L"Follow Links", 100);
    AddColumn(kModifiedCol, L"Sitemap Modified", 124);
    AddColumn(kShowFrequencyCol, L"Sitemap Frequency", 135);
    AddColumn(kFrequencyCol, L"Sitemap Frequency", 117);
    AddColumn(kShowPriorityCol, L"Sitemap Priority", 120);
    AddColumn(kPriorityCol, L"Sitemap Priority", 100);
    for (int column : {kOverrideCol, kTagsCol, kIndexCol, kFollowCol, kModifiedCol, kShowFrequencyCol,
                       kShowPriorityCol})
        SetColumnKind(column, new wxGridCellBoolEditor, new wxGridCellBoolRenderer);
    SetColumnKind(kFrequencyCol, new wxGridCellChoiceEditor(ToChoices(GetChangeFrequencyChoices())), nullptr);
    SetColumnKind(kPriorityCol, new wxGridCellChoiceEditor(ToChoices(GetPriorityChoices())), nullptr);
}

void WebPageManagerSearchEng::FillRow(int row)
{
    const auto index = static_cast<size_t>(row);
    for (int column : {kOverrideCol, kTagsCol, kIndexCol, kFollowCol, kModifiedCol, kShowFrequencyCol,
                       kShowPriorityCol})
        SetCell(row, column, m_rows.GetCheck(index, column) ? L"1" : L"", m_rows.IsEnabled(index, column));
    SetCell(row, kFrequencyCol, Entry(GetChangeFrequencyChoices(), Row(row).frequency),
            m_rows.IsEnabled(index, kFrequencyCol));
    SetCell(row, kPriorityCol, Entry(GetPriorityChoices(), Row(row).priority), m_rows.IsEnabled(index, kPriorityCol));
    GetGrid()->RefreshBlock(row, 0, row, kColumns - 1);
}

bool WebPageManagerSearchEng::ApplyEdit(int row, int column, const std::wstring& text)
{
    const auto index = static_cast<size_t>(row);
    if (column == kFrequencyCol)
        return m_rows.SetFrequency(index, IndexOf(GetChangeFrequencyChoices(), text));
    if (column == kPriorityCol)
        return m_rows.SetPriority(index, IndexOf(GetPriorityChoices(), text));
    return m_rows.SetCheck(index, column, text == L"1");
}
