#include "app/sitemanager/gui/WebSiteManagerFont.h"

WebSiteManagerFont::WebSiteManagerFont(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebSiteManagerRowsPage(parent, document, std::move(startPages), kTemplate, Options::WithAllPages(),
                             &SiteManagerMemory::fontFilter)
{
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
