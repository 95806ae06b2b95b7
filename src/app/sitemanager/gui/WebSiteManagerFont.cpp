#include "app/sitemanager/gui/WebSiteManagerFont.h"

#include "app/sitemanager/gui/FontMapperDlg.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/font/OCFontMap.h"

#include <wx/button.h>
#include <wx/sizer.h>

WebSiteManagerFont::WebSiteManagerFont(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebSiteManagerRowsPage(parent, document, std::move(startPages), kTemplate, Options::WithAllPages(L"Substitutions"),
                             &SiteManagerMemory::fontFilter)
{
    AddFooterLabel(L"Ticked fonts:");
    auto* substitutions = new wxButton(this, wxID_ANY, L"Substitutions...");
    substitutions->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditTickedSubstitutions(); });
    GetFooter()->Add(substitutions);
}

bool WebSiteManagerFont::AskMap(OCFontMap& map, const std::wstring& fullFace, const std::wstring& caption,
                                bool plural)
{
    if (m_askMap)
        return m_askMap(map, fullFace, caption, plural);
    FontMapperDlg dialog(this, map, fullFace, caption, plural);
    return dialog.ShowModal() == wxID_OK;
}

bool WebSiteManagerFont::EditSubstitutions(int row)
{
    if (!IsRow(row))
        return false;
    const std::wstring name = m_rows.Row(static_cast<size_t>(row)).fullName;
    OCFontMap copy(GetDocument().GetFontMap());
    const bool kept = AskMap(copy, name, name, false);
    if (kept)
        m_rows.ReplaceFontMap(GetDocument(), copy);
    else
        m_rows.RefreshSubstitutions(GetDocument());
    ShowAllRows();
    return kept;
}

bool WebSiteManagerFont::EditTickedSubstitutions()
{
    const std::vector<std::wstring> names = m_rows.TickedNames();
    if (names.empty())
        return false;
    std::wstring caption;
    for (const std::wstring& name : names)
        caption += (caption.empty() ? L"" : L", ") + name;
    OCFontMap stand;
    if (!AskMap(stand, kPlaceholderFace, caption, true))
        return false;
    const OCMappedFonts* chosen = stand.GetMapFullFace(kPlaceholderFace);
    if (chosen)
        m_rows.AddSubstitutesToTicked(GetDocument(), chosen->substitutes);
    ShowAllRows();
    return chosen != nullptr;
}

void WebSiteManagerFont::InsertColumns()
{
    AddColumn(WebSiteManagerFontRows::kNameCol, L"Name", 150);
    AddColumn(WebSiteManagerFontRows::kStatusCol, L"Status", 120);
    AddColumn(WebSiteManagerFontRows::kSubstitutionsCol, L"Substitutions", 200);
}

size_t WebSiteManagerFont::Populate(bool)
{
    m_rows.Populate(GetDocument(), RememberedFilter());
    return m_rows.GetRowCount();
}

void WebSiteManagerFont::FillRow(int row)
{
    const SiteFontRow& font = m_rows.Row(static_cast<size_t>(row));
    SetCell(row, WebSiteManagerFontRows::kStatusCol, font.status, false);
    SetCell(row, WebSiteManagerFontRows::kSubstitutionsCol, font.substitutions, false);
}

std::wstring WebSiteManagerFont::RowText(int row)
{
    return m_rows.Row(static_cast<size_t>(row)).fullName;
}

void WebSiteManagerFont::ShowRow(int row)
{
    if (!IsRow(row) || !showText)
        return;
    const WebSiteManagerFontRows::Use use = m_rows.UseOf(static_cast<size_t>(row));
    showText(use.object, use.story, use.from, use.to);
}
