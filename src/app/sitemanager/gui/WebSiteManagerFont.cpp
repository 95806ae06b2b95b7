#include "app/sitemanager/gui/WebSiteManagerFont.h"

#include "app/sitemanager/SiteManagerMemory.h"
#include "app/sitemanager/gui/WebSiteTreeCombo.h"

namespace {

WebSiteManagerListCtrlPage::Options FontTabOptions()
{
    WebSiteManagerListCtrlPage::Options options;
    options.picker.showAllPages = true;
    options.picker.showPasteboard = true;
    options.includeBox = true;
    return options;
}

} // namespace

WebSiteManagerFont::WebSiteManagerFont(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebSiteManagerListCtrlPage(parent, document, std::move(startPages), kTemplate, FontTabOptions())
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
    // The filter last used, for this opening and later ones.
    const SiteTreeItemKey filter = SiteManagerMemory::Shared().fontFilter;
    if (!GetPageCombo()->SelectKey(filter))
        GetPageCombo()->SelectKey({SiteTreeItemKey::kAllPages, 0});
    m_rows.Populate(GetDocument(), GetPageCombo()->GetSelectedKey());
    return m_rows.GetRowCount();
}

size_t WebSiteManagerFont::ApplyFilter(const SiteTreeItemKey& key)
{
    SiteManagerMemory::Shared().fontFilter = key;
    m_rows.ApplyFilter(GetDocument(), key);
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

bool WebSiteManagerFont::IsChecked(int row)
{
    return m_rows.Row(static_cast<size_t>(row)).checked;
}

void WebSiteManagerFont::SetChecked(int row, bool checked)
{
    m_rows.SetChecked(static_cast<size_t>(row), checked);
}

void WebSiteManagerFont::Sort(int column, bool ascending)
{
    m_rows.Sort(column, ascending);
}

size_t WebSiteManagerFont::OnIncludeMasters(bool include)
{
    m_rows.SetIncludeMasterObjects(GetDocument(), include);
    return m_rows.GetRowCount();
}

void WebSiteManagerFont::ShowRow(int row)
{
    if (row < 0 || static_cast<size_t>(row) >= m_rows.GetRowCount() || !showText)
        return;
    const WebSiteManagerFontRows::Use use = m_rows.UseOf(static_cast<size_t>(row));
    showText(use.object, use.story, use.from, use.to);
}
