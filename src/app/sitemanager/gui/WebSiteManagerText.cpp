#include "app/sitemanager/gui/WebSiteManagerText.h"

WebSiteManagerText::WebSiteManagerText(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebSiteManagerRowsPage(parent, document, std::move(startPages), kTemplate, [] {
          Options options;
          options.picker.showAllPages = options.picker.showPasteboard = true;
          return options;
      }(), &SiteManagerMemory::textFilter)
{
    AddFooterLabel(L"Font Size of ticked stories:");
    AddFooterEdit(nullptr, 0, [this](const std::wstring& size) { FooterSize(size); });
}

void WebSiteManagerText::InsertColumns()
{
    AddColumn(WebSiteManagerTextRows::kPageCol, L"Page", 110);
    AddColumn(WebSiteManagerTextRows::kPreviewCol, L"Text", 200);
    AddColumn(WebSiteManagerTextRows::kFontCol, L"Font Type", 125);
    AddColumn(WebSiteManagerTextRows::kSizeCol, L"Font Size", 70);
}

size_t WebSiteManagerText::Populate(bool)
{
    m_rows.Populate(GetDocument(), ShowPagesAsFileNames(), RememberedFilter());
    return m_rows.GetRowCount();
}

void WebSiteManagerText::FillRow(int row)
{
    const SiteTextRow& text = m_rows.Row(static_cast<size_t>(row));
    SetCell(row, WebSiteManagerTextRows::kPreviewCol, text.preview, false);
    SetCell(row, WebSiteManagerTextRows::kFontCol, text.typefaces, false);
    SetCell(row, WebSiteManagerTextRows::kSizeCol, WebSiteManagerTextRows::SizeText(text.size));
}

std::wstring WebSiteManagerText::RowText(int row)
{
    return m_rows.Row(static_cast<size_t>(row)).pageText;
}

bool WebSiteManagerText::ApplyEdit(int row, int column, const std::wstring& text)
{
    return column == WebSiteManagerTextRows::kSizeCol && m_rows.SetSize(GetDocument(), static_cast<size_t>(row), text);
}

bool WebSiteManagerText::FooterSize(const std::wstring& text)
{
    if (!m_rows.SetSizeOfTicked(GetDocument(), text))
        return false;
    ShowAllRows();
    return true;
}

void WebSiteManagerText::ShowRow(int row)
{
    if (IsRow(row) && showText)
        showText(nullptr, m_rows.Row(static_cast<size_t>(row)).story, 0, 0);
}
