#include "cmdtargets/gui/WxCommandPrompt.h"

#include "cmdtargets/ClipboardCmdTarget.h"
#include "cmdtargets/gui/AlignDialog.h"
#include "cmdtargets/gui/DeletePageDlg.h"
#include "cmdtargets/gui/FrameSetupDlg.h"
#include "cmdtargets/gui/ObjectSizeDialog.h"
#include "cmdtargets/gui/SendToLayerDlg.h"
#include "cmdtargets/gui/WxClipboard.h"
#include "ui/gui/FillDlg.h"
#include "text/TocDefinitions.h"
#include "text/gui/InsertTocDlg.h"
#include "text/gui/TocAttCombo.h"
#include "ui/gui/InsertSymbolDlg.h"

#include <wx/arrstr.h>
#include <wx/colordlg.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

const char* const kPictureWildcard =
    "Pictures (*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.tif;*.tiff;*.webp)|*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.tif;*.tiff;*.webp|"
    "All files (*.*)|*.*";
const char* const kTextWildcard = "Text files (*.txt)|*.txt|All files (*.*)|*.*";

} // namespace

bool WxCommandPrompt::ChoosePictures(bool several, PictureChoice& choice)
{
    long style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    if (several)
        style |= wxFD_MULTIPLE;
    wxFileDialog dialog(m_parent, "Import Picture", wxEmptyString, wxEmptyString, kPictureWildcard, style);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    wxArrayString paths;
    dialog.GetPaths(paths);
    choice.files.clear();
    for (const wxString& path : paths)
        choice.files.emplace_back(path.ToStdWstring());
    choice.embed = true;
    return !choice.files.empty();
}

bool WxCommandPrompt::ChooseTextFile(std::filesystem::path& file)
{
    wxFileDialog dialog(m_parent, "Import Text", wxEmptyString, wxEmptyString, kTextWildcard,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    file = dialog.GetPath().ToStdWstring();
    return true;
}

bool WxCommandPrompt::ChooseColour(uint32_t& colour)
{
    wxColourData data;
    // The colour value keeps red in its low byte, as the toolkit's does.
    data.SetColour(wxColour(static_cast<unsigned long>(colour)));
    wxColourDialog dialog(m_parent, &data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    colour = static_cast<uint32_t>(dialog.GetColourData().GetColour().GetRGB());
    return true;
}

namespace {

// Runs a dialog that edits one value; on OK the value is the dialog's.
template <class Dialog, class Value, class Read>
bool AskWith(Dialog& dialog, Value& value, Read read)
{
    if (dialog.ShowModal() != wxID_OK)
        return false;
    value = read(dialog);
    return true;
}

} // namespace

bool WxCommandPrompt::EditFrameSetup(FrameSetup& setup)
{
    FrameSetupDlg dialog(m_parent, setup);
    return AskWith(dialog, setup, [](const FrameSetupDlg& d) { return d.GetSetup(); });
}

bool WxCommandPrompt::ChooseAlignment(AlignChoice& choice)
{
    AlignDialog dialog(m_parent, choice);
    return AskWith(dialog, choice, [](const AlignDialog& d) { return d.GetChoice(); });
}

bool WxCommandPrompt::ChooseSameSize(SizeChoice& choice)
{
    ObjectSizeDialog dialog(m_parent);
    return AskWith(dialog, choice, [](const ObjectSizeDialog& d) { return d.GetChoice(); });
}

bool WxCommandPrompt::ConfirmDeletePage(DeletePageChoice& choice)
{
    DeletePageDlg dialog(m_parent, choice);
    if (dialog.ShowModal() != wxID_YES)
        return false;
    choice = dialog.GetChoice();
    return true;
}

bool WxCommandPrompt::ChooseLayer(LayerChoice& choice)
{
    SendToLayerDlg dialog(m_parent, choice);
    return AskWith(dialog, choice.chosen, [](const SendToLayerDlg& d) { return d.GetChosen(); });
}

bool WxCommandPrompt::ChooseSymbol(SymbolChoice& choice)
{
    // The dialog opens on the face of the text the symbol goes into.
    InsertSymbol symbol;
    symbol.face = choice.face;
    // A bare glyph has no character to put into text.
    if (!InsertSymbolDlg::Choose(m_parent, symbol) || symbol.code == 0)
        return false;
    choice.code = static_cast<wchar_t>(symbol.code);
    choice.face = symbol.face;
    return true;
}

bool WxCommandPrompt::ChooseContents(ContentsChoice& choice)
{
    if (!choice.definitions)
        return false;
    // With contents to repeat, the picker offers them before a new one.
    wxDialog picker(m_parent, wxID_ANY, "Insert Table of Contents");
    picker.SetName("InsertContents");
    auto* contents = new TocAttCombo(&picker, wxID_ANY);
    contents->Fill(*choice.definitions);
    if (contents->GetCount() > 1) {
        contents->SelectDefinition(choice.definitions->GetCurrent());
        if (contents->GetSelection() == wxNOT_FOUND)
            contents->SetSelection(0);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(&picker, wxID_ANY, "&Table of contents:"), 0, wxLEFT | wxRIGHT | wxTOP, 10);
        column->Add(contents, 0, wxEXPAND | wxALL, 10);
        column->Add(picker.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
        picker.SetSizerAndFit(column);
        if (picker.ShowModal() != wxID_OK)
            return false;
        if (Story::CTocAtts* chosen = contents->GetSelected()) {
            choice.chosen = chosen;
            return true;
        }
        if (!contents->IsNewSelected())
            return false;
    }
    InsertTocDlg naming(m_parent, *choice.definitions);
    if (naming.ShowModal() != wxID_OK)
        return false;
    choice.chosen = nullptr;
    choice.name = naming.GetTocName();
    choice.title = naming.GetTocTitle();
    choice.prefix = naming.GetStylePrefix();
    return true;
}

bool WxCommandPrompt::EditFill(FillChoice& choice)
{
    FillDlg dialog(m_parent, choice);
    return AskWith(dialog, choice, [](const FillDlg& d) { return d.GetChoice(); });
}

void InstallCommandTargetsGui(wxWindow* parent)
{
    static WxClipboard clipboard;
    static WxCommandPrompt prompt;
    prompt.SetParent(parent);
    ClipboardCmdTarget::SetClipboard(&clipboard);
    SetCommandPrompt(&prompt);
}
