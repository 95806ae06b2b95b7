#include "app/tables/gui/CTableFormatsDlg.h"

#include "app/settings/DocumentDefaults.h"
#include "app/tables/gui/CTableAddFormat.h"
#include "app/tables/gui/TableFormatPage.h"
#include "document/core/KendrelDoc.h"
#include "objects/tables/TableFormats.h"
#include "objects/tables/TableObject.h"
#include "view/gui/DoPreviewWnd.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

namespace {

constexpr int kPreviewTimer = 1;
constexpr int kPreviewDelay = 1000;

CTableFormatsDlg::Committer& DefaultFormatsCommitter()
{
    static CTableFormatsDlg::Committer committer = [](KendrelDoc& document, TableFormatsEditor::Changes changes) {
        ::TableFormats* formats = ::TableFormats::ForDocument(document);
        if (!formats)
            return;
        for (const OCGuid& guid : changes.deleted)
            if (Table::TableFormat* held = formats->GetByGuid(guid))
                formats->Remove(held);
        for (auto& format : changes.changed)
            formats->Replace(format);
        document.SetModifiedFlag(true);
    };
    return committer;
}

CTableFormatsDlg::SidePageMaker& CalendarPageMaker()
{
    static CTableFormatsDlg::SidePageMaker maker;
    return maker;
}

} // namespace

void CTableFormatsDlg::SetDefaultCommitter(Committer committer)
{
    DefaultFormatsCommitter() = std::move(committer);
}

void CTableFormatsDlg::SetCalendarPageMaker(SidePageMaker maker)
{
    CalendarPageMaker() = std::move(maker);
}

CTableFormatsDlg::CTableFormatsDlg(wxWindow* parent, KendrelDoc& document, bool calendar, TableObject* table)
    : wxDialog(parent, wxID_ANY, "Table Formats"), TablePreviewHelper(&document), m_document(document),
      m_calendar(calendar), m_previewTimer(this, kPreviewTimer)
{
    // A calendar editor opened over a plain table edits no table.
    m_table = table && table->IsCalendar() == calendar ? table : nullptr;
    m_binding = GetDefaultStoryDirection(document.GetDocSettings());
    Build(m_table ? m_table->GetTableFormat() : nullptr);
}

CTableFormatsDlg::CTableFormatsDlg(wxWindow* parent, KendrelDoc& document, bool calendar,
                                   const Table::TableFormat* show)
    : wxDialog(parent, wxID_ANY, "Table Formats"), TablePreviewHelper(&document), m_document(document),
      m_calendar(calendar), m_previewTimer(this, kPreviewTimer)
{
    Build(show);
}

CTableFormatsDlg::~CTableFormatsDlg()
{
    m_previewTimer.Stop();
}

void CTableFormatsDlg::Build(const Table::TableFormat* show)
{
    ::TableFormats* formats = ::TableFormats::ForDocument(m_document);
    static Table::TableFormats none;
    m_editor = std::make_unique<TableFormatsEditor>(formats ? static_cast<Table::TableFormats&>(*formats) : none,
                                                    m_calendar, show);
    m_chosen = m_editor->GetSelectedFormat();
    m_ask = [this](const wxString& question) {
        return wxMessageBox(question, GetTitle(), wxYES_NO | wxICON_QUESTION, this) == wxYES;
    };
    m_askName = [this](const std::vector<std::wstring>& names, std::wstring& name) {
        wxTextEntryDialog dialog(this, "Name:", "Save Format As");
        if (dialog.ShowModal() != wxID_OK)
            return false;
        name = dialog.GetValue().ToStdWstring();
        for (const std::wstring& listed : names)
            if (wxString(listed).IsSameAs(wxString(name), false))
                return m_ask("Are you sure you wish to replace this format?");
        return true;
    };
    m_editor->SetSaveQuestion([this] { return m_ask("Save changes to current format?"); });

    m_list = new wxChoice(this, kFormats, wxDefaultPosition, wxSize(200, -1));
    m_comment = new wxTextCtrl(this, kComment, "", wxDefaultPosition, wxSize(300, -1));
    wxNotebook* tabs = m_calendar && CalendarPageMaker() ? new wxNotebook(this, wxID_ANY) : nullptr;
    m_page = new TableFormatPage(tabs ? static_cast<wxWindow*>(tabs) : this, m_document, m_editor->Page(),
                                 [this] { NotifyEdited(); });
    if (tabs) {
        tabs->AddPage(m_page, "Table");
        m_calendarPage = CalendarPageMaker()(tabs, *m_editor, [this] { NotifyEdited(); });
        if (m_calendarPage)
            tabs->AddPage(m_calendarPage, "Calendar");
    }
    m_preview = new DoPreviewWnd(this, 13672);
    m_preview->SetMinSize(wxSize(240, 140));
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxStaticText(this, wxID_ANY, "Format:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    top->Add(m_list, 1);
    const std::pair<int, const char*> buttons[] = {{kNew, "&New..."},   {kSave, "Save"},   {kSaveAs, "Save &As..."},
                                                   {kDelete, "&Delete"}, {kUndo, "&Undo"}, {kRedo, "&Redo"}};
    for (const auto& [id, label] : buttons)
        top->Add(new wxButton(this, id, label), 0, wxLEFT, 4);
    auto* right = new wxBoxSizer(wxVERTICAL);
    if (m_calendar) {
        wxArrayString types;
        types.Add("Square Calendar - Dates Top");
        types.Add("Square Calendar - Dates Left");
        types.Add("Two-column Calendar");
        m_type = new wxChoice(this, kType, wxDefaultPosition, wxDefaultSize, types);
        m_type->SetSelection(0);
        right->Add(new wxStaticText(this, wxID_ANY, "&Type:"));
        right->Add(m_type, 0, wxEXPAND | wxBOTTOM, 6);
        m_type->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateFormatPreview(); });
    }
    auto* preview = new wxStaticBoxSizer(wxVERTICAL, this, "Preview");
    preview->Add(m_preview, 1, wxEXPAND);
    right->Add(preview, 1, wxEXPAND);
    auto* ltr = new wxRadioButton(this, 12806, "Left to Right", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* rtl = new wxRadioButton(this, 13961, "Right to Left");
    ltr->SetValue(m_binding == 0);
    rtl->SetValue(m_binding == 1);
    auto* binding = new wxStaticBoxSizer(wxHORIZONTAL, this, "Binding");
    binding->Add(ltr, 0, wxALL, 4);
    binding->Add(rtl, 0, wxALL, 4);
    right->Add(binding, 0, wxEXPAND | wxTOP, 6);
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    middle->Add(tabs ? static_cast<wxWindow*>(tabs) : m_page, 1, wxEXPAND);
    middle->Add(right, 0, wxEXPAND | wxLEFT, 8);
    auto* comment = new wxBoxSizer(wxHORIZONTAL);
    comment->Add(new wxStaticText(this, wxID_ANY, "&Comment:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    comment->Add(m_comment, 1);
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(new wxButton(this, kSaveDefaults, "Save Defaults"));
    bottom->AddStretchSpacer();
    bottom->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL));
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(top, 0, wxEXPAND | wxALL, 8);
    all->Add(middle, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    all->Add(comment, 0, wxEXPAND | wxALL, 8);
    all->Add(bottom, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(all);

    m_list->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { SelectFormat(m_list->GetSelection()); });
    m_comment->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        m_editor->Comment() = m_comment->GetValue().ToStdWstring();
        m_editor->NotifyCommentChanged();
        UpdateButtons();
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Save(); }, kSave);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveAs(); }, kSaveAs);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Delete(); }, kDelete);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Undo(); }, kUndo);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Redo(); }, kRedo);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveDefaults(); }, kSaveDefaults);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            const std::vector<std::wstring> names = m_editor->GetNames();
            if (names.empty())
                return;
            CTableAddFormat dialog(this, names, std::max(0, m_editor->GetSelected()));
            if (dialog.ShowModal() == wxID_OK)
                New(dialog.GetNewName(), dialog.GetCopyFromIndex());
        },
        kNew);
    Bind(wxEVT_BUTTON,
         [this](wxCommandEvent&) {
             Commit();
             EndModal(wxID_OK);
         },
         wxID_OK);
    ltr->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseBinding(0); });
    rtl->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseBinding(1); });
    m_page->SetBinding(m_binding);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { UpdateFormatPreview(); }, kPreviewTimer);
    ShowSelection();
    CentreOnParent();
}

wxButton* CTableFormatsDlg::GetButton(int id) const
{
    return dynamic_cast<wxButton*>(FindWindow(id));
}

void CTableFormatsDlg::ShowSelection()
{
    m_list->Clear();
    for (const std::wstring& name : m_editor->GetNames())
        m_list->Append(wxString(name));
    m_list->SetSelection(m_editor->GetSelected());
    m_comment->ChangeValue(m_editor->Comment());
    m_page->Reload();
    UpdateButtons();
    UpdateFormatPreview();
}

void CTableFormatsDlg::UpdateButtons()
{
    const bool editable = m_editor->GetSelectedFormat() && !m_editor->IsSelectedProtected();
    GetButton(kSave)->Enable(m_editor->CanSave());
    GetButton(kUndo)->Enable(m_editor->CanUndo());
    GetButton(kRedo)->Enable(m_editor->CanRedo());
    GetButton(kDelete)->Enable(editable);
    m_comment->Enable(editable);
}

void CTableFormatsDlg::UpdateFormatPreview()
{
    m_previewTimer.Stop();
    if (!m_editor->GetSelectedFormat())
        return;
    const Table::TableFormat& working = m_editor->UpdateWorking();
    UpdatePreview(m_calendar ? (m_type ? m_type->GetSelection() : 0) + 1 : kTableKind, &working, m_binding);
}

void CTableFormatsDlg::ChooseBinding(int binding)
{
    m_binding = binding == 1 ? 1 : 0;
    UpdateFormatPreview();
    m_page->SetBinding(m_binding);
}

void CTableFormatsDlg::SelectFormat(int index)
{
    m_editor->Select(index);
    ShowSelection();
}

void CTableFormatsDlg::NotifyEdited()
{
    m_editor->NotifyEdited();
    UpdateButtons();
    m_previewTimer.StartOnce(kPreviewDelay);
}

void CTableFormatsDlg::Undo()
{
    if (m_editor->Undo()) {
        m_page->Reload();
        m_comment->ChangeValue(m_editor->Comment());
    }
    UpdateButtons();
    UpdateFormatPreview();
}

void CTableFormatsDlg::Redo()
{
    if (m_editor->Redo()) {
        m_page->Reload();
        m_comment->ChangeValue(m_editor->Comment());
    }
    UpdateButtons();
    UpdateFormatPreview();
}

void CTableFormatsDlg::Save()
{
    m_editor->Save();
    UpdateButtons();
}

void CTableFormatsDlg::SaveAs()
{
    std::wstring name;
    if (!m_askName || !m_askName(m_editor->GetNames(), name))
        return;
    m_editor->SaveAs(name);
    ShowSelection();
}

void CTableFormatsDlg::New(const std::wstring& name, int copyFrom)
{
    m_editor->New(name, copyFrom);
    ShowSelection();
}

void CTableFormatsDlg::Delete()
{
    if (!m_ask("Are you sure you wish to delete the current format?"))
        return;
    if (m_editor->Delete())
        ShowSelection();
}

void CTableFormatsDlg::SaveDefaults()
{
    m_editor->ApplyToCollection();
    if (::TableFormats* formats = ::TableFormats::ForDocument(m_document))
        formats->SaveUserFormats();
    ShowSelection();
}

void CTableFormatsDlg::Commit()
{
    TableFormatsEditor::Changes changes = m_editor->TakeChanges();
    const Table::TableFormat* selected = m_editor->GetSelectedFormat();
    const OCGuid chosen = selected ? selected->GetGuid() : OCGuid();
    if (!changes.empty() && DefaultFormatsCommitter())
        DefaultFormatsCommitter()(m_document, std::move(changes));
    // The chosen format is the document's own once committed.
    ::TableFormats* formats = ::TableFormats::ForDocument(m_document);
    const Table::TableFormat* held = formats && selected ? formats->GetByGuid(chosen) : nullptr;
    m_chosen = held ? held : selected;
}

void CTableFormatsDlg::OnSampleChanged()
{
    if (m_preview)
        m_preview->SetObject(GetSample());
}

void CTableFormatsDlg::OnSampleRedraw()
{
    if (m_preview)
        m_preview->Refresh();
}
