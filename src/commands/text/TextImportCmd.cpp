#include "commands/text/TextImportCmd.h"

#include "commands/text/IAutoFlowHost.h"
#include "commands/text/ImportedAnchorLinks.h"
#include "commands/text/TextAutoFit.h"
#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/Frame.h"
#include "platform/story/CCmdInsertStory.h"
#include "platform/story/CColumn.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/CTextImport.h"
#include "text/FrameLayout.h"
#include "text/commands/TextEngineCmd.h"

namespace {

const wchar_t* const kNotAFrame = L"The object currently selected is not a Text Frame. Continue?";
const wchar_t* const kNewPage =
    L"Create a new page and frame, and import text?\n\nChoose Yes if you want the text imported into a newly created "
    L"page and frame. Choose No to stop the text import.";
const wchar_t* const kNoPages =
    L"No Suitable Pages found to insert text onto !\n and pages can't be added to this %=DocNameLower% type";
const wchar_t* const kAutoFitQuestion =
    L"The text contained in this story does not exactly fill your selected frame(s) do you want to use AutoFit?\n\n"
    L"Choose Yes if you would like the text size adjusted automatically so that the story fits in the frame(s).  "
    L"Choose No to leave the text size the same.";
const wchar_t* const kOverflowQuestion =
    L"This story contains more text than will fit into your selected frame(s). Do you want to AutoFlow?\n\nChoose "
    L"Yes to create text frames and pages for the extra text automatically. Choose No to store the extra text in "
    L"the existing frame's overflow area.";

int SpreadIndexOf(const KendrelDoc& document, DrawObject* object)
{
    for (int i = 0; object && i < document.GetSpreadCount(); ++i)
        if (document.GetSpread(i) == object->GetSpread())
            return i;
    return -1;
}

} // namespace

TextImportCmd::TextImportCmd(KendrelDoc* document, IAutoFlowHost* host) : AutoFlowCmd(document, host) {}

std::wstring TextImportCmd::GetDescription(int) const
{
    return L"Import Text File \"" + m_title + L"\"";
}

void TextImportCmd::SetImportFile(std::filesystem::path path, std::wstring title)
{
    m_path = std::move(path);
    m_title = std::move(title);
}

bool TextImportCmd::ChooseTarget(DrawObject* object)
{
    if (auto* frame = dynamic_cast<Frame*>(object); frame && frame->GetFrameLayout()) {
        m_source = frame->GetFrameLayout();
        m_startSpread = SpreadIndexOf(*m_document, frame);
        return true;
    }
    bool stop = false;
    if (object) {
        if (!Ask(kNotAFrame, false, false, stop))
            return false;
        if (auto* art = dynamic_cast<ArtTextObject*>(object); art && art->GetStory(0)) {
            m_artStory = art->GetStory(0);
            m_startSpread = SpreadIndexOf(*m_document, art);
            return true;
        }
    }
    if (!WalkPages(0, true))
        return false;
    if (m_source || m_startSpread >= 0)
        return true;
    if (!CanAddPages()) {
        m_host->Warn(kNoPages);
        return false;
    }
    return Ask(kNewPage, false, true, stop);
}

bool TextImportCmd::Import(Story::CStory& story)
{
    Story::CStory::Fragment piece;
    std::wstring error;
    if (!Story::TextImport::ImportFile(m_path, piece, story.GetStyleSheet(), &error)) {
        m_host->Warn(error.empty() ? L"The file could not be imported." : error);
        return false;
    }
    Kernel::CPtr<Story::CSelection> selection(new Story::CSelection(&story));
    const size_t end = story.GetLength();
    selection->SetCaret(end);
    RecordAndDoCmd(Kernel::CPtr<OCCmd>(new TextEngineCmd(
        Kernel::CPtr<Story::CCmd>(new Story::CCmdInsertStory(&story, selection.get(), end, std::move(piece))))));
    return true;
}

bool TextImportCmd::SettingSaysYes(const wchar_t* key, int fallback, const wchar_t* question) const
{
    // 1 always, 2 when the user says so, anything else never.
    switch (GetAppSettingInt(key, fallback)) {
    case 1:
        return true;
    case 2:
        return m_host->Ask(question, false) == IAutoFlowHost::kYes;
    default:
        return false;
    }
}

void TextImportCmd::Do()
{
    if (!m_document || !m_host)
        return;
    m_host->SaveView();
    if (m_artStory) {
        Import(*m_artStory);
        m_host->RestoreView();
        return;
    }
    if (!m_source) {
        Spread* spread = m_startSpread >= 0 ? m_document->GetSpread(m_startSpread) : nullptr;
        Layer* layer = spread ? m_host->GetCurrentLayer(*spread) : nullptr;
        if (spread && !layer)
            layer = spread->GetPrimaryLayer();
        const CRect page = spread ? spread->GetPageRect(m_startPage) : CRect();
        if (!AddFrame(layer, layer ? &page : nullptr)) {
            m_host->RestoreView();
            return;
        }
    }
    Story::CStory* story = m_source ? m_source->GetStory() : nullptr;
    bool flow = false;
    const bool imported = story && Import(*story);
    if (imported) {
        m_host->BeginProgress(L"Reflowing \"" + m_title + L"\"...", story->GetLength());
        m_source->Compose();
        ShowProgress();
        flow = m_source->IsOverflowing() && SettingSaysYes(L"Text Import Autoflow", 2, kOverflowQuestion);
    }
    if (flow && (m_startSpread < 0 || WalkPages(m_startSpread)) && CanAddPages())
        while (AddFrame(nullptr, nullptr)) {
            const bool left = ComposeAndCheck(m_source.get());
            ShowProgress();
            if (!left)
                break;
        }
    if (m_source)
        ImportedAnchorLinks::Resolve(*m_source, *m_document);
    if (imported)
        m_host->EndProgress();
    m_host->RestoreView();
    if (imported && SettingSaysYes(L"Text Import Autofit", 0, kAutoFitQuestion))
        AutoFit();
}


void TextImportCmd::AutoFit()
{
    m_host->BeginProgress(L"AutoFitting \"" + m_title + L"\"...", 1);
    if (std::optional<Story::CStory::AttsState> fitted = TextAutoFit::FittedState(*m_source))
        RecordAndDoCmd(Kernel::CPtr<OCCmd>(new TextAutoFit(m_source->GetStory(), std::move(*fitted))));
    m_host->EndProgress();
}

void TextImportCmd::ShowProgress() const
{
    // As far as the frames take the text.
    size_t placed = 0;
    for (size_t i = 0; i < m_source->GetColumnCount(); ++i)
        if (const Story::CColumn* column = m_source->GetColumn(i))
            placed = std::max(placed, column->GetEnd());
    m_host->SetProgress(placed);
}
