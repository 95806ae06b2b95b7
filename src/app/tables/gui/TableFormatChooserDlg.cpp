#include "app/tables/gui/TableFormatChooserDlg.h"

#include "app/settings/DocumentDefaults.h"
#include "app/tables/gui/TableFormatList.h"
#include "document/core/KendrelDoc.h"
#include "objects/tables/TableFormats.h"
#include "objects/tables/TableObject.h"
#include "view/gui/DoPreviewWnd.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

TableFormatChooserDlg::FormatEditor& DefaultFormatEditor()
{
    static TableFormatChooserDlg::FormatEditor editor;
    return editor;
}

} // namespace

void TableFormatChooserDlg::SetDefaultEditor(FormatEditor editor)
{
    DefaultFormatEditor() = std::move(editor);
}

TableFormatChooserDlg::TableFormatChooserDlg(wxWindow* parent, const wxString& title, KendrelDoc& document,
                                             bool calendar, bool editNeedsFormat)
    : wxDialog(parent, wxID_ANY, title), TablePreviewHelper(&document), m_document(document), m_calendar(calendar),
      m_editNeedsFormat(editNeedsFormat), m_editor(DefaultFormatEditor())
{
    m_binding = GetDefaultStoryDirection(document.GetDocSettings());
}

const Table::TableFormats* TableFormatChooserDlg::Formats() const
{
    return ::TableFormats::ForDocument(m_document);
}

const Table::TableFormat* TableFormatChooserDlg::GetFormat() const
{
    if (m_format)
        return m_format;
    const Table::TableFormats* formats = Formats();
    return formats ? formats->GetDefaultFormat(m_calendar) : nullptr;
}

void TableFormatChooserDlg::SetFormat(const Table::TableFormat* format)
{
    m_format = format;
    if (m_list) {
        if (const Table::TableFormats* formats = Formats())
            TableFormatList::Fill(*m_list, *formats, m_calendar, GetFormat());
        RefreshChoice();
    }
}

void TableFormatChooserDlg::SetBinding(int binding)
{
    m_binding = binding == 1 ? 1 : 0;
    if (m_ltr) {
        m_ltr->SetValue(m_binding == 0);
        m_rtl->SetValue(m_binding == 1);
        RefreshChoice();
    }
}

void TableFormatChooserDlg::SetEditor(FormatEditor editor)
{
    m_editor = std::move(editor);
    if (m_edit)
        RefreshChoice();
}

void TableFormatChooserDlg::Build(wxBoxSizer* own)
{
    m_list = new wxListBox(this, kFormatList, wxDefaultPosition, wxSize(180, 200));
    m_preview = new DoPreviewWnd(this, kSample);
    m_preview->SetMinSize(wxSize(240, 140));
    m_comment = new wxStaticText(this, kComment, "", wxDefaultPosition, wxSize(240, -1));
    m_edit = new wxButton(this, kEdit, "&Edit...");
    m_ltr = new wxRadioButton(this, kLeftToRight, "Left to Right", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_rtl = new wxRadioButton(this, kRightToLeft, "Right to Left");
    m_ltr->SetValue(m_binding == 0);
    m_rtl->SetValue(m_binding == 1);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(this, wxID_ANY, "Format:"));
    left->Add(m_list, 1, wxEXPAND | wxTOP, 4);
    left->Add(m_edit, 0, wxTOP, 6);
    auto* binding = new wxStaticBoxSizer(wxHORIZONTAL, this, "Binding");
    binding->Add(m_ltr, 0, wxALL, 4);
    binding->Add(m_rtl, 0, wxALL, 4);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, wxID_ANY, "Sample:"));
    right->Add(m_preview, 1, wxEXPAND | wxTOP, 4);
    right->Add(m_comment, 0, wxEXPAND | wxTOP, 4);
    right->Add(binding, 0, wxEXPAND | wxTOP, 6);
    if (own)
        right->Add(own, 0, wxEXPAND | wxTOP, 6);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(left, 0, wxEXPAND | wxALL, 8);
    row->Add(right, 1, wxEXPAND | wxALL, 8);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(row, 1, wxEXPAND);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(all);

    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { SelectFormatAt(m_list->GetSelection()); });
    m_ltr->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseBinding(0); });
    m_rtl->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseBinding(1); });
    m_edit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditFormat(); });

    if (const Table::TableFormats* formats = Formats())
        TableFormatList::Fill(*m_list, *formats, m_calendar, GetFormat());
    RefreshChoice();
    CentreOnParent();
}

void TableFormatChooserDlg::RefreshChoice()
{
    const Table::TableFormat* format = GetFormat();
    UpdatePreview(m_calendar ? 1 : kTableKind, format, m_binding);
    m_comment->SetLabel(format ? wxString(format->GetComment()) : wxString());
    m_edit->Enable(m_editor && (!m_editNeedsFormat || format));
}

void TableFormatChooserDlg::SelectFormatAt(int index)
{
    if (const Table::TableFormat* format = TableFormatList::GetAt(*m_list, index)) {
        m_list->SetSelection(index);
        m_format = format;
    }
    RefreshChoice();
}

void TableFormatChooserDlg::ChooseBinding(int binding)
{
    SetBinding(binding);
    FitPreview();
}

void TableFormatChooserDlg::EditFormat()
{
    if (!m_editor)
        return;
    const Table::TableFormat* chosen = m_editor(this, m_document, m_calendar, GetFormat());
    if (!chosen)
        return;
    // The editor may have replaced or removed formats: the list is read anew.
    m_format = chosen;
    SetFormat(chosen);
}

void TableFormatChooserDlg::OnSampleChanged()
{
    if (m_preview)
        m_preview->SetObject(GetSample());
}

void TableFormatChooserDlg::OnSampleRedraw()
{
    if (m_preview)
        m_preview->Refresh();
}
