#include "app/sitemanager/gui/WebSiteManagerHyperlink.h"

#include "document/sitetree/WebTreeExternalLink.h"
#include "objects/DrawObject.h"
#include "platform/system/OCAppRegistry.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

using Rows = WebSiteManagerHyperlinkRows;

// Footer and cell texts of tick columns.
constexpr wchar_t kOn[] = L"Yes";
constexpr wchar_t kOff[] = L"No";

bool IsTickField(Rows::Field field)
{
    return field == Rows::kUsePopUp || field == Rows::kNavigation;
}

} // namespace

WebSiteManagerHyperlink::WebSiteManagerHyperlink(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebSiteManagerRowsPage(parent, document, std::move(startPages), kTemplate, Options::WithOffsiteLinks(L"Delete"),
        &SiteManagerMemory::hyperlinkFilter)
{
    m_rows.SetGalleryStore(OCAppRegistry::Instance().GetRegistry(0));
    const SiteManagerMemory& memory = SiteManagerMemory::Shared();

    auto* filters = new wxBoxSizer(wxHORIZONTAL);
    filters->Add(new wxStaticText(this, wxID_ANY, L"Type:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_type = new wxChoice(this, wxID_ANY);
    for (const wchar_t* name : Rows::kTypeNames)
        m_type->Append(name);
    m_type->SetSelection(memory.hyperlinkType);
    filters->Add(m_type, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    m_viewLabel = new wxStaticText(this, wxID_ANY, L"Text:");
    filters->Add(m_viewLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_view = new wxChoice(this, wxID_ANY);
    m_view->Append(L"Target");
    m_view->Append(L"Properties");
    m_view->SetSelection(memory.hyperlinkView);
    filters->Add(m_view, 0, wxALIGN_CENTER_VERTICAL);
    GetSizer()->Insert(1, filters, 0, wxBOTTOM, 4);
    auto choose = [this](wxCommandEvent&) { ChooseType(m_type->GetSelection(), m_view->GetSelection()); };
    m_type->Bind(wxEVT_CHOICE, choose);
    m_view->Bind(wxEVT_CHOICE, choose);
    const bool textLinks = memory.hyperlinkType == Rows::kTextLinks;
    m_viewLabel->Show(textLinks);
    m_view->Show(textLinks);

    wxBoxSizer* footer = GetFooter();
    AddFooterLabel(L"Ticked links:");
    m_footerField = new wxChoice(this, wxID_ANY);
    m_footerField->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { FillFooterValues(); });
    footer->Add(m_footerField, 0, wxRIGHT, 6);
    m_footerValue = new wxComboBox(this, wxID_ANY);
    footer->Add(m_footerValue, 1, wxRIGHT, 6);
    auto* set = new wxButton(this, wxID_ANY, L"Set");
    set->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        const int chosen = m_footerField->GetSelection();
        if (chosen >= 0 && static_cast<size_t>(chosen) < m_footerFields.size())
            FooterSet(m_footerFields[static_cast<size_t>(chosen)], m_footerValue->GetValue().ToStdWstring());
    });
    footer->Add(set, 0, wxRIGHT, 12);
    auto* modify = new wxButton(this, wxID_ANY, L"Modify...");
    modify->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ModifyRow(GetGrid()->GetGridCursorRow()); });
    footer->Add(modify);
}

int WebSiteManagerHyperlink::ColumnOf(Rows::Field field) const
{
    const auto columns = Rows::Columns(m_rows.GetType(), m_rows.GetView());
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].field == field)
            return static_cast<int>(c);
    return -1;
}

void WebSiteManagerHyperlink::InsertColumns()
{
    const SiteManagerMemory& memory = SiteManagerMemory::Shared();
    m_rows.SetType(GetDocument(), memory.hyperlinkType, memory.hyperlinkView);
    SetUpColumns();
}

void WebSiteManagerHyperlink::SetUpColumns()
{
    wxGrid* grid = GetGrid();
    if (grid->GetNumberCols() > 0)
        grid->DeleteCols(0, grid->GetNumberCols());
    const auto columns = Rows::Columns(m_rows.GetType(), m_rows.GetView());
    for (size_t c = 0; c < columns.size(); ++c) {
        const int column = static_cast<int>(c);
        AddColumn(column, columns[c].heading, columns[c].width);
        wxGridCellAttr* attr = nullptr;
        if (columns[c].check) {
            attr = new wxGridCellAttr;
            attr->SetEditor(new wxGridCellBoolEditor);
            attr->SetRenderer(new wxGridCellBoolRenderer);
        } else if (columns[c].field == Rows::kTargetType) {
            wxArrayString names;
            for (int kind : Rows::TargetKindChoices(m_rows.GetType()))
                names.Add(Rows::TargetKindName(kind));
            attr = new wxGridCellAttr;
            attr->SetEditor(new wxGridCellChoiceEditor(names));
        } else if (columns[c].field == Rows::kGallery) {
            wxArrayString names;
            for (const std::wstring& name : m_rows.GetGalleryHistory())
                names.Add(name);
            attr = new wxGridCellAttr;
            attr->SetEditor(new wxGridCellChoiceEditor(names, true));
        }
        if (attr)
            grid->SetColAttr(column, attr);
    }
    FillFooterFields();
}

void WebSiteManagerHyperlink::FillFooterFields()
{
    m_footerFields.clear();
    m_footerField->Clear();
    for (const Rows::Column& column : Rows::Columns(m_rows.GetType(), m_rows.GetView())) {
        // The access key is one row's; the frames have no entries to offer.
        if (column.field < Rows::kTargetType || column.field == Rows::kAccessKey || column.field == Rows::kActiveFrame
            || column.field == Rows::kPopUpSettings)
            continue;
        m_footerFields.push_back(column.field);
        m_footerField->Append(column.heading);
    }
    if (!m_footerFields.empty())
        m_footerField->SetSelection(0);
    FillFooterValues();
}

void WebSiteManagerHyperlink::FillFooterValues()
{
    m_footerValue->Clear();
    const int chosen = m_footerField->GetSelection();
    if (chosen < 0 || static_cast<size_t>(chosen) >= m_footerFields.size())
        return;
    const Rows::Field field = m_footerFields[static_cast<size_t>(chosen)];
    if (field == Rows::kTargetType)
        for (int kind : Rows::TargetKindChoices(m_rows.GetType()))
            m_footerValue->Append(Rows::TargetKindName(kind));
    else if (IsTickField(field)) {
        m_footerValue->Append(kOn);
        m_footerValue->Append(kOff);
    } else if (field == Rows::kGallery)
        for (const std::wstring& name : m_rows.GetGalleryHistory())
            m_footerValue->Append(name);
}

size_t WebSiteManagerHyperlink::Populate(bool)
{
    m_rows.Populate(GetDocument(), ShowPagesAsFileNames(), RememberedFilter());
    return m_rows.GetRowCount();
}

void WebSiteManagerHyperlink::ChooseType(int type, int view)
{
    if (m_type->GetSelection() != type)
        m_type->SetSelection(type);
    if (m_view->GetSelection() != view)
        m_view->SetSelection(view);
    SiteManagerMemory& memory = SiteManagerMemory::Shared();
    memory.hyperlinkType = type;
    memory.hyperlinkView = view;
    const bool textLinks = type == Rows::kTextLinks;
    m_viewLabel->Show(textLinks);
    m_view->Show(textLinks);
    Layout();
    m_rows.SetType(GetDocument(), type, view);
    SetUpColumns();
    ShowRows(m_rows.GetRowCount());
}

void WebSiteManagerHyperlink::FillRow(int row)
{
    const auto columns = Rows::Columns(m_rows.GetType(), m_rows.GetView());
    const auto index = static_cast<size_t>(row);
    for (size_t c = 1; c < columns.size(); ++c) {
        const Rows::Field field = columns[c].field;
        SetCell(row, static_cast<int>(c), m_rows.CellText(index, field),
            field != Rows::kLinkedTo && m_rows.IsEnabled(index, field));
    }
}

std::wstring WebSiteManagerHyperlink::RowText(int row)
{
    return m_rows.Row(static_cast<size_t>(row)).pageText;
}

bool WebSiteManagerHyperlink::ApplyEdit(int row, int column, const std::wstring& text)
{
    const auto columns = Rows::Columns(m_rows.GetType(), m_rows.GetView());
    if (column <= 0 || static_cast<size_t>(column) >= columns.size())
        return false;
    const Rows::Field field = columns[static_cast<size_t>(column)].field;
    if (!m_rows.Edit(static_cast<size_t>(row), field, text))
        return false;
    // A choice may open or close other cells of the row.
    FillRow(row);
    if (field == Rows::kGallery)
        SetUpColumns();
    return true;
}

void WebSiteManagerHyperlink::FooterSet(Rows::Field field, const std::wstring& value)
{
    std::wstring text = value;
    if (IsTickField(field))
        text = value == kOn ? L"1" : L"";
    m_rows.EditTicked(field, text);
    if (field == Rows::kGallery)
        SetUpColumns();
    ShowAllRows();
}

void WebSiteManagerHyperlink::ShowRow(int row)
{
    if (!IsRow(row) || !showText)
        return;
    m_rows.Row(static_cast<size_t>(row)).ShowWith(showText);
}

bool WebSiteManagerHyperlink::ModifyRow(int row)
{
    return ChooseLinkFor(row, [this](size_t index, std::unique_ptr<Hyperlink> chosen) {
        m_rows.ReplaceLink(GetDocument(), index, std::move(chosen));
    });
}

bool WebSiteManagerHyperlink::DeleteRow(int row)
{
    if (!IsRow(row))
        return false;
    m_rows.Remove(GetDocument(), static_cast<size_t>(row));
    ShowRows(m_rows.GetRowCount());
    return true;
}
