#include "app/gui/DocSaveDlg.h"

#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/system/OCRegistry.h"

#include <wx/button.h>
#include <wx/generic/filectrlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include <system_error>

namespace {

// The extension a filter gives a saved name (".vtp"); empty for a filter
// without one, such as "*", which leaves the name alone.
std::wstring SaveExtensionOf(const std::vector<FileNameFilter>& filters, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= filters.size())
        return {};
    const std::wstring ext = FileDialogRules::SaveFilterExtension(filters[static_cast<size_t>(index)].pattern);
    return ext.size() > 1 ? ext : std::wstring();
}

std::wstring ExtensionOfName(const std::wstring& name)
{
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot);
}

} // namespace

DocSaveDlg::DocSaveDlg(wxWindow* parent, const wxString& title, const Setup& setup, OCRegistry* settings)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxSize(720, 500), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_setup(setup),
      m_settings(settings),
      m_folders(setup.documentFolder, setup.templateFolder, setup.userTemplates)
{
    SetName("DocSaveDlg");
    wxString wildcard;
    for (size_t i = 0; i < setup.filters.size(); ++i)
        wildcard += (i ? "|" : "") + wxString(setup.filters[i].text) + "|" + wxString(setup.filters[i].pattern);
    std::filesystem::path folder = setup.initialFolder;
    if (folder.empty() && settings)
        folder = OCToPath(settings->GetString(L"", L"File Save Location"));
    // The generic list: the name box and the folder answer at once, before
    // the toolkit's own chooser would have loaded the folder.
    m_files = new wxGenericFileCtrl(this, wxID_ANY, wxString(folder.wstring()), wxString(setup.defaultFile), wildcard,
                             setup.isOpen ? wxFC_OPEN : wxFC_SAVE, wxDefaultPosition, wxSize(680, 420));
    if (setup.selectedFilter >= 0 && static_cast<size_t>(setup.selectedFilter) < setup.filters.size())
        m_files->SetFilterIndex(setup.selectedFilter);
    m_type = m_files->GetFilterIndex();
    m_template = IsTemplateType(ExtensionOfName(setup.defaultFile));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_files, 1, wxEXPAND | wxALL, 4);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
    SetSizer(sizer);

    m_files->Bind(wxEVT_FILECTRL_FILTERCHANGED, [this](wxFileCtrlEvent&) { OnTypeChange(); });
    m_files->Bind(wxEVT_FILECTRL_FILEACTIVATED, [this](wxFileCtrlEvent&) { OnOk(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

bool DocSaveDlg::IsTemplateType(const std::wstring& extension) const
{
    return FileDialogRules::IsTemplateExtension(extension, OCResString(25021).AsCString(true));
}

std::filesystem::path DocSaveDlg::GetDirectory() const
{
    return OCToPath(m_files->GetDirectory().ToStdWstring());
}

wxString DocSaveDlg::GetFileName() const
{
    return m_files->GetFilename();
}

int DocSaveDlg::GetFilterIndex() const
{
    return m_files->GetFilterIndex();
}

void DocSaveDlg::SetFileName(const wxString& name)
{
    m_files->SetFilename(name);
}

void DocSaveDlg::SelectType(int index)
{
    m_files->SetFilterIndex(index);
    OnTypeChange();
}

void DocSaveDlg::OnTypeChange()
{
    // Only a name being saved follows the type; an open keeps its folder.
    // The toolkit may announce a type the dialog set itself: a type that
    // did not change moves nothing.
    const int index = m_files->GetFilterIndex();
    if (m_setup.isOpen || index == m_type)
        return;
    m_type = index;
    std::wstring name = m_files->GetFilename().ToStdWstring();
    const std::wstring extension = SaveExtensionOf(m_setup.filters, index);
    if (!name.empty() && !extension.empty()) {
        name = FileDialogRules::ReplaceExtension(name, extension);
        m_files->SetFilename(wxString(name));
    }
    // Only a move between the two kinds swaps the folders: "All Files"
    // keeps the kind of the name in the box.
    const bool toTemplate = IsTemplateType(name.empty() ? extension : ExtensionOfName(name));
    if (toTemplate == m_template)
        return;
    m_template = toTemplate;
    const std::filesystem::path target = m_folders.OnTypeChange(toTemplate, GetDirectory());
    if (!target.empty())
        m_files->SetDirectory(wxString(target.wstring()));
}

std::filesystem::path DocSaveDlg::GetPath() const
{
    // An open takes the file chosen in the list as it is.
    if (m_setup.isOpen)
        return OCToPath(m_files->GetPath().ToStdWstring());
    std::wstring name = m_files->GetFilename().ToStdWstring();
    if (name.empty())
        return {};
    if (ExtensionOfName(name).size() <= 1) {
        std::wstring extension = SaveExtensionOf(m_setup.filters, m_files->GetFilterIndex());
        if (extension.empty() && !m_setup.defaultExt.empty())
            extension = L"." + m_setup.defaultExt;
        if (name.back() == L'.')
            name.pop_back();
        name += extension;
    }
    const std::filesystem::path typed = OCToPath(name);
    return typed.is_absolute() ? typed : GetDirectory() / typed;
}

void DocSaveDlg::OnOk()
{
    const std::filesystem::path path = GetPath();
    if (path.empty())
        return;
    std::error_code ec;
    const bool exists = std::filesystem::is_regular_file(path, ec);
    if (m_setup.mustExist && !exists)
        return;
    if (!m_setup.isOpen && m_setup.overwritePrompt && exists &&
        wxMessageBox(wxString::Format("%s already exists.\nDo you want to replace it?", wxString(path.filename().wstring())),
                     GetTitle(), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING, this) != wxYES)
        return;
    if (!m_setup.isOpen && m_settings) {
        std::wstring folder = OCFromPath(path.parent_path());
        if (!folder.empty() && folder.back() != L'/')
            folder += L'/';
        m_settings->Set(L"", L"File Save Location", folder);
    }
    EndModal(wxID_OK);
}
