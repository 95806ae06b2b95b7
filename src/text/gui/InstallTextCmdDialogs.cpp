#include "text/gui/InstallTextCmdDialogs.h"

#include "document/core/KendrelDoc.h"
#include "platform/story/CStory.h"
#include "text/StoryRoot.h"
#include "text/commands/TextCmdDialogs.h"
#include "text/gui/AnchorDlg.h"
#include "text/gui/FieldTextDlg.h"
#include "text/gui/FormattingDlg.h"
#include "text/gui/HyperlinkDlg.h"
#include "text/gui/IndexEntryDlg.h"
#include "text/gui/InfoFieldDlg.h"
#include "text/gui/MarkAllDlg.h"
#include "text/gui/NoteDlg.h"
#include "text/gui/StoryEditorFrame.h"
#include "text/gui/StylePaletteDlg.h"
#include "text/gui/ThesaurusDlg.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

namespace {

wxWindow* Top()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// The document whose story root holds the story; null for an asset's story.
KendrelDoc* DocumentOf(const Story::CStory& story)
{
    const auto* root = dynamic_cast<const StoryRoot*>(story.GetRoot());
    IStoryRootHost* host = root ? root->GetHost() : nullptr;
    return host ? dynamic_cast<KendrelDoc*>(host->GetDocumentObject()) : nullptr;
}

} // namespace

void InstallTextCmdDialogs()
{
    TextCmdDialogs& dialogs = TextCmdDialogs::Get();
    dialogs.dateTime = [](TextCmdDialogs::InfoChoice& choice) {
        return InfoFieldDlg::Ask(Top(), "Date and Time", InfoFieldDlg::DateTimeItems(), choice);
    };
    dialogs.docInfo = [](TextCmdDialogs::InfoChoice& choice) {
        return InfoFieldDlg::Ask(Top(), "Site Information", InfoFieldDlg::DocInfoItems(), choice);
    };
    dialogs.pageInfo = [](TextCmdDialogs::InfoChoice& choice) {
        return InfoFieldDlg::Ask(Top(), "Page Information", InfoFieldDlg::PageInfoItems(), choice);
    };
    dialogs.objectInfo = [](TextCmdDialogs::InfoChoice& choice) {
        return InfoFieldDlg::Ask(Top(), "Object Information", InfoFieldDlg::ObjectInfoItems(), choice);
    };
    dialogs.userDetails = [](auto& choice) { return FieldTextDlg::AskUserDetails(Top(), choice); };
    dialogs.variable = [](auto& choice) { return FieldTextDlg::AskVariable(Top(), choice, false); };
    dialogs.newVariable = [](auto& choice) { return FieldTextDlg::AskVariable(Top(), choice, true); };
    dialogs.hyperlink
        = [](const Story::CHyperLinkAtt* current, auto& result) { return HyperlinkDlg::Ask(Top(), current, result); };
    dialogs.anchor = [](auto& choice) { return AnchorDlg::Ask(Top(), choice); };
    dialogs.formatting = [](int page, Story::CParaAttsDelta& para, Story::CGlyphAttsDelta& glyph) {
        return FormattingDlg::Ask(Top(), page, para, glyph);
    };
    dialogs.stylePalette = [](const std::vector<std::wstring>& styles, std::wstring& style) {
        return StylePaletteDlg::Ask(Top(), styles, style);
    };
    dialogs.thesaurus = [](auto& choice) { return ThesaurusDlg::Ask(Top(), choice); };
    dialogs.footnotes = [](auto& choice) { return NoteDlg::Ask(Top(), choice); };
    dialogs.indexEntry = [](auto& choice) { return IndexEntryDlg::Ask(Top(), choice); };
    dialogs.markAll = [](auto& choice) { return MarkAllDlg::Ask(Top(), choice); };
    dialogs.openStory = [](Story::CStory* story, size_t from, size_t to) {
        if (KendrelDoc* document = story ? DocumentOf(*story) : nullptr)
            StoryEditorFrame::OpenStory(Top(), document, story, from, to);
    };
    dialogs.ask = [](const std::wstring& text) {
        return wxMessageBox(wxString(text), wxMessageBoxCaptionStr, wxYES_NO | wxICON_QUESTION, Top()) == wxYES;
    };
    dialogs.warn = [](const std::wstring& text) {
        wxMessageBox(wxString(text), wxMessageBoxCaptionStr, wxOK | wxICON_WARNING, Top());
    };
}
