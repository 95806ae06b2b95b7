#include "app/sitemanager/gui/WebSiteManagerResource.h"

#include "objects/DrawObject.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

WebSiteManagerListCtrlPage::Options ResourceOptions()
{
    WebSiteManagerListCtrlPage::Options options;
    options.picker.showAllPages = options.picker.showPasteboard = true;
    return options;
}

} // namespace

WebSiteManagerResource::WebSiteManagerResource(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebSiteManagerRowsPage(
        parent, document, std::move(startPages), kTemplate, ResourceOptions(), &SiteManagerMemory::resourceFilter)
{
    auto* filters = new wxBoxSizer(wxHORIZONTAL);
    filters->Add(new wxStaticText(this, wxID_ANY, L"Type:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_type = new wxChoice(this, wxID_ANY);
    for (const wchar_t* name : WebSiteManagerResourceRows::kFilterNames)
        m_type->Append(name);
    m_type->SetSelection(SiteManagerMemory::Shared().resourceType);
    m_type->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ChooseType(m_type->GetSelection()); });
    filters->Add(m_type, 0, wxALIGN_CENTER_VERTICAL);
    GetSizer()->Insert(1, filters, 0, wxBOTTOM, 4);

    AddFooterLabel(L"Current resource:");
    for (const bool embed : {true, false}) {
        auto* button = new wxButton(this, wxID_ANY, embed ? L"Make Embedded" : L"Make Linked");
        button->Bind(
            wxEVT_BUTTON, [this, embed](wxCommandEvent&) { SetPlacement(GetGrid()->GetGridCursorRow(), embed); });
        GetFooter()->Add(button, 0, wxRIGHT, 6);
    }
}

void WebSiteManagerResource::InsertColumns()
{
    static const struct {
        const wchar_t* title;
        int width;
    } kColumns[] = {{L"Name", 120}, {L"Type", 150}, {L"Status", 90}, {L"Placement", 80}, {L"Size", 60},
        {L"File Name", 200}, {L"Size in memory", 90}, {L"Native Width", 85}, {L"Native Height", 85},
        {L"Placed Width", 85}, {L"Placed Height", 85}};
    for (int column = 0; column < WebSiteManagerResourceRows::kColumns; ++column)
        AddColumn(column, kColumns[column].title, kColumns[column].width);
}

size_t WebSiteManagerResource::Populate(bool)
{
    m_rows.SetTypeFilter(GetDocument(), SiteManagerMemory::Shared().resourceType);
    m_rows.Populate(GetDocument(), RememberedFilter());
    return m_rows.GetRowCount();
}

void WebSiteManagerResource::ChooseType(int type)
{
    if (m_type->GetSelection() != type)
        m_type->SetSelection(type);
    SiteManagerMemory::Shared().resourceType = type;
    m_rows.SetTypeFilter(GetDocument(), type);
    ShowRows(m_rows.GetRowCount());
}

void WebSiteManagerResource::FillRow(int row)
{
    const SiteResourceRow& use = m_rows.Row(static_cast<size_t>(row));
    for (int column = 1; column < WebSiteManagerResourceRows::kColumns; ++column)
        SetCell(row, column, WebSiteManagerResourceRows::CellText(use, column), false);
}

std::wstring WebSiteManagerResource::RowText(int row)
{
    return WebSiteManagerResourceRows::CellText(
        m_rows.Row(static_cast<size_t>(row)), WebSiteManagerResourceRows::kNameCol);
}

void WebSiteManagerResource::ShowRow(int row)
{
    if (IsRow(row) && showText && m_rows.Row(static_cast<size_t>(row)).object)
        showText(m_rows.Row(static_cast<size_t>(row)).object, nullptr, 0, 0);
}

bool WebSiteManagerResource::SetPlacement(int row, bool embedded)
{
    if (!IsRow(row))
        return false;
    const std::wstring problem = m_rows.SetPlacement(GetDocument(), static_cast<size_t>(row), embedded);
    if (!problem.empty()) {
        if (m_tell)
            m_tell(problem);
        else
            wxMessageBox(problem, L"Resource", wxOK | wxICON_EXCLAMATION, this);
        return false;
    }
    ShowAllRows();
    return true;
}
