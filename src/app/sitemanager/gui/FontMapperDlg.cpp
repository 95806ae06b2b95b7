#include "app/sitemanager/gui/FontMapperDlg.h"

#include "app/sitemanager/FontMapFile.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/fontenum.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

FontMapperDlg::FontMapperDlg(
    wxWindow* parent, OCFontMap& map, const std::wstring& fullFace, const std::wstring& caption, bool plural)
    : wxDialog(parent, wxID_ANY, L"Substitute Missing Fonts", wxDefaultPosition, wxDefaultSize,
        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_map(map), m_edit(map, fullFace)
{
    m_substitutes = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 200));
    m_available = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 200));
    m_boldBox = new wxCheckBox(this, wxID_ANY, L"&Bold");
    m_italicBox = new wxCheckBox(this, wxID_ANY, L"&Italic");
    m_add = new wxButton(this, wxID_ANY, L"&Add <<");
    m_delete = new wxButton(this, wxID_ANY, L"&Delete >>");
    m_up = new wxButton(this, wxID_ANY, L"Move &up");
    m_down = new wxButton(this, wxID_ANY, L"Move &down");
    m_default = new wxButton(this, wxID_ANY, L"D&efault");
    auto* import = new wxButton(this, wxID_ANY, L"I&mport");
    auto* exportButton = new wxButton(this, wxID_ANY, L"E&xport");
    const wxString filter = L"Font map (*.ofm)|*.ofm|All files|*";
    import->Bind(wxEVT_BUTTON, [this, filter](wxCommandEvent&) {
        wxFileDialog dialog(this, L"Import", {}, {}, filter, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() == wxID_OK)
        ImportFrom(dialog.GetPath().ToStdWstring());
});
exportButton->Bind(wxEVT_BUTTON, [this, filter](wxCommandEvent&) {
    wxFileDialog dialog(this, L"Export", {}, {}, filter, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() == wxID_OK)
        ExportTo(dialog.GetPath().ToStdWstring());
});
m_preview
    = new wxStaticText(this, wxID_ANY, L"", wxDefaultPosition, wxSize(-1, 40), wxST_NO_AUTORESIZE | wxBORDER_SUNKEN);

m_substitutes->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
    UpdateButtons();
    const int at = m_substitutes->GetSelection();
    if (at != wxNOT_FOUND)
        Preview(m_edit.GetSubstitutes()[static_cast<size_t>(at)].fullFace, false, false);
});
m_available->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
    UpdateButtons();
    const int at = m_available->GetSelection();
    if (at != wxNOT_FOUND)
        Preview(m_offered[static_cast<size_t>(at)], m_bold, m_italic);
});
m_boldBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SetStyle(m_boldBox->GetValue(), m_italic); });
m_italicBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SetStyle(m_bold, m_italicBox->GetValue()); });
m_add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddChosen(); });
m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteSelected(); });
m_up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveSelected(-1); });
m_down->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveSelected(1); });
m_default->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Default(); });

auto* middle = new wxBoxSizer(wxVERTICAL);
for (wxButton* button : {m_add, m_delete, m_up, m_down, m_default, import, exportButton})
    middle->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
auto* left = new wxBoxSizer(wxVERTICAL);
left->Add(new wxStaticText(this, wxID_ANY, L"&Substitute with:"), 0, wxBOTTOM, 4);
left->Add(m_substitutes, 1, wxEXPAND);
left->Add(new wxStaticText(this, wxID_ANY, L"Preview:"), 0, wxTOP | wxBOTTOM, 4);
left->Add(m_preview, 0, wxEXPAND);
auto* right = new wxBoxSizer(wxVERTICAL);
right->Add(new wxStaticText(this, wxID_ANY, L"A&vailable fonts:"), 0, wxBOTTOM, 4);
right->Add(m_available, 1, wxEXPAND);
right->Add(m_boldBox, 0, wxTOP, 4);
right->Add(m_italicBox, 0, wxTOP, 4);
auto* lists = new wxBoxSizer(wxHORIZONTAL);
lists->Add(left, 1, wxEXPAND);
lists->Add(middle, 0, wxLEFT | wxRIGHT, 8);
lists->Add(right, 1, wxEXPAND);
auto* all = new wxBoxSizer(wxVERTICAL);
const wchar_t* lead = plural ? L"Fonts to substitute: " : L"Font to substitute: ";
all->Add(new wxStaticText(this, wxID_ANY, lead + caption), 0, wxALL, 8);
all->Add(lists, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 8);
SetSizerAndFit(all);
CentreOnParent();

std::vector<std::wstring> families;
for (const wxString& face : wxFontEnumerator::GetFacenames())
    families.push_back(face.ToStdWstring());
std::sort(families.begin(), families.end());
// The boxes start in the style of the font to substitute.
const std::wstring& face = m_edit.GetFullFace();
m_bold = face.find(L" Bold") != std::wstring::npos || face.find(L" Semibold") != std::wstring::npos;
m_italic = face.find(L" Italic") != std::wstring::npos;
m_boldBox->SetValue(m_bold);
m_italicBox->SetValue(m_italic);
FillSubstitutes(0);
SetFamilies(std::move(families));
}

void FontMapperDlg::SetFamilies(std::vector<std::wstring> families)
{
    m_families = std::move(families);
    FillAvailable({});
}

void FontMapperDlg::SetStyle(bool bold, bool italic)
{
    m_bold = bold;
    m_italic = italic;
    m_boldBox->SetValue(bold);
    m_italicBox->SetValue(italic);
    const int at = m_available->GetSelection();
    FillAvailable(at == wxNOT_FOUND ? std::wstring() : m_offered[static_cast<size_t>(at)]);
}

void FontMapperDlg::FillSubstitutes(int select)
{
    m_substitutes->Clear();
    for (const OCMappedFont& font : m_edit.GetSubstitutes())
        m_substitutes->Append(FontMapEdit::EntryText(font));
    const int count = static_cast<int>(m_substitutes->GetCount());
    if (count > 0)
        m_substitutes->SetSelection(std::clamp(select, 0, count - 1));
    UpdateButtons();
}

void FontMapperDlg::FillAvailable(const std::wstring& reselect)
{
    m_offered = m_edit.Candidates(m_families, m_bold, m_italic);
    m_available->Clear();
    int select = m_offered.empty() ? wxNOT_FOUND : 0;
    for (size_t i = 0; i < m_offered.size(); ++i) {
        m_available->Append(m_offered[i]);
        if (!reselect.empty() && m_offered[i] == reselect)
            select = static_cast<int>(i);
    }
    if (select != wxNOT_FOUND)
        m_available->SetSelection(select);
    UpdateButtons();
}

std::wstring FontMapperDlg::ChosenFullFace() const
{
    const int at = m_available->GetSelection();
    return at == wxNOT_FOUND ? std::wstring()
                             : FontMapEdit::FullFace(m_offered[static_cast<size_t>(at)], m_bold, m_italic);
}

void FontMapperDlg::UpdateButtons()
{
    const int at = m_substitutes->GetSelection();
    const int count = static_cast<int>(m_substitutes->GetCount());
    const std::wstring chosen = ChosenFullFace();
    m_add->Enable(!chosen.empty() && !m_edit.IsSubstitute(chosen));
    m_delete->Enable(at != wxNOT_FOUND);
    m_up->Enable(at != wxNOT_FOUND && at > 0);
    m_down->Enable(at != wxNOT_FOUND && at + 1 < count);
}

void FontMapperDlg::Preview(const std::wstring& family, bool bold, bool italic)
{
    wxFont font(wxFontInfo(14).FaceName(family).Bold(bold).Italic(italic));
    if (font.IsOk())
        m_preview->SetFont(font);
    m_preview->SetLabel(FontMapEdit::FullFace(family, bold, italic));
}

void FontMapperDlg::AddChosen()
{
    if (!m_edit.Add(ChosenFullFace()))
        return;
    FillSubstitutes(static_cast<int>(m_edit.GetSubstitutes().size()) - 1);
    const int at = m_available->GetSelection();
    FillAvailable(at == wxNOT_FOUND ? std::wstring() : m_offered[static_cast<size_t>(at)]);
}

void FontMapperDlg::DeleteSelected()
{
    const int at = m_substitutes->GetSelection();
    if (at == wxNOT_FOUND || !m_edit.Delete(static_cast<size_t>(at)))
        return;
    FillSubstitutes(at);
    FillAvailable({});
}

void FontMapperDlg::MoveSelected(int by)
{
    const int at = m_substitutes->GetSelection();
    if (at != wxNOT_FOUND && m_edit.MoveBy(static_cast<size_t>(at), by))
        FillSubstitutes(at + by);
}

void FontMapperDlg::Tell(const std::wstring& text)
{
    if (m_tell)
        m_tell(text);
    else
        wxMessageBox(text, L"Substitute Missing Fonts", wxOK | wxICON_EXCLAMATION, this);
}

bool FontMapperDlg::ImportFrom(const std::wstring& file)
{
    if (!FontMapFile::Load(file, m_map)) {
        Tell(L"Could not load file:\n " + file + L"\nIt does not seem to be a valid font map file.");
        return false;
    }
    m_edit.Reload();
    FillSubstitutes(0);
    FillAvailable({});
    return true;
}

bool FontMapperDlg::ExportTo(const std::wstring& file)
{
    if (FontMapFile::Save(file, m_map))
        return true;
    Tell(L"Could not save file:\n " + file);
    return false;
}

void FontMapperDlg::Default()
{
    m_edit.Clear();
    FillSubstitutes(0);
    FillAvailable({});
}
