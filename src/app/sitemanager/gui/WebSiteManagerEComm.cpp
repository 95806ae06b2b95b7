#include "app/sitemanager/gui/WebSiteManagerEComm.h"

#include "attributes/Hyperlink.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

WebSiteManagerEComm::WebSiteManagerEComm(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebSiteManagerRowsPage(parent, document, std::move(startPages), kTemplate, Options::WithOffsiteLinks(L"Delete"),
        &SiteManagerMemory::ecommFilter)
{
    auto* modify = new wxButton(this, wxID_ANY, L"Modify...");
    modify->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ModifyRow(GetGrid()->GetGridCursorRow()); });
    GetFooter()->Add(modify);
}

void WebSiteManagerEComm::InsertColumns()
{
    AddColumn(WebSiteManagerECommRows::kPageCol, L"Page", 110);
    AddColumn(WebSiteManagerECommRows::kItemCol, L"Item Name / Action", 160);
    AddColumn(WebSiteManagerECommRows::kTypeCol, L"Type", 100);
    AddColumn(WebSiteManagerECommRows::kCartCol, L"Cart", 80);
    AddColumn(WebSiteManagerECommRows::kAccountCol, L"Cart Account", 160);
    AddColumn(WebSiteManagerECommRows::kDataSourceCol, L"Data Source", 200);
}

size_t WebSiteManagerEComm::Populate(bool)
{
    m_rows.Populate(GetDocument(), ShowPagesAsFileNames(), RememberedFilter());
    return m_rows.GetRowCount();
}

void WebSiteManagerEComm::FillRow(int row)
{
    const SiteECommRow& item = m_rows.Row(static_cast<size_t>(row));
    SetCell(row, WebSiteManagerECommRows::kItemCol, item.itemName, false);
    SetCell(row, WebSiteManagerECommRows::kTypeCol, item.typeName, false);
    SetCell(row, WebSiteManagerECommRows::kCartCol, item.cartName, false);
    SetCell(row, WebSiteManagerECommRows::kAccountCol, item.accountName, false);
    SetCell(row, WebSiteManagerECommRows::kDataSourceCol, item.dataSourceName, false);
}

std::wstring WebSiteManagerEComm::RowText(int row)
{
    return m_rows.Row(static_cast<size_t>(row)).item.pageText;
}

void WebSiteManagerEComm::ShowRow(int row)
{
    if (!IsRow(row) || !showText)
        return;
    m_rows.Row(static_cast<size_t>(row)).item.ShowWith(showText);
}

bool WebSiteManagerEComm::ModifyRow(int row)
{
    return ChooseLinkFor(row, [this](size_t index, std::unique_ptr<Hyperlink> chosen) {
        m_rows.Modify(GetDocument(), index, std::move(chosen));
    });
}

bool WebSiteManagerEComm::DeleteRow(int row)
{
    if (!IsRow(row))
        return false;
    const bool yes = m_ask ? m_ask(WebSiteManagerECommRows::kDeleteQuestion)
                           : wxMessageBox(WebSiteManagerECommRows::kDeleteQuestion, L"", wxYES_NO, this) == wxYES;
    if (!yes)
        return false;
    m_rows.Delete(GetDocument(), static_cast<size_t>(row));
    ShowRows(m_rows.GetRowCount());
    return true;
}
