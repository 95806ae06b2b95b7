#include "tools/textedit/gui/InstallTextEditing.h"

#include "text/commands/TextClipboard.h"
#include "tools/textedit/InstallTextEditTools.h"
#include "tools/textedit/gui/WxSortDialog.h"

#include <wx/app.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace {

bool PutText(const std::wstring& text)
{
    if (!wxTheClipboard->Open())
        return false;
    const bool done = wxTheClipboard->SetData(new wxTextDataObject(wxString(text)));
    wxTheClipboard->Close();
    return done;
}

std::optional<std::wstring> GetText()
{
    if (!wxTheClipboard->Open())
        return std::nullopt;
    std::optional<std::wstring> text;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            text = data.GetText().ToStdWstring();
    }
    wxTheClipboard->Close();
    return text;
}

} // namespace

void InstallTextEditing()
{
    InstallTextEditTools();
    TextClipboard::SetSystem(PutText, GetText);
    TextCmdHelper::SetSortDialog(
        [](TextCmdHelper::SortChoice& choice) { return ShowSortDialog(wxTheApp->GetTopWindow(), choice); });
}
