#include "cmdtargets/TextSymbolInserter.h"

#include "commands/CmdTransaction.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CCmdInsertText.h"
#include "platform/story/CCmdReplaceText.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "text/commands/TextEngineCmd.h"
#include "view/BaseCmdTarget.h"

TextCmdHelperOwner* TextSymbolInserter::EditingOwner(BaseCmdTarget* tool)
{
    auto* owner = dynamic_cast<TextCmdHelperOwner*>(tool);
    if (!owner || owner->IsObjectMode() || owner->IsMultiObjectSelection())
        return nullptr;
    Story::CSelection* selection = owner->GetTextSelection(true);
    return selection && selection->GetStory() ? owner : nullptr;
}

std::wstring TextSymbolInserter::FaceAtCaret() const
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    Story::CStory* story = selection ? selection->GetStory() : nullptr;
    if (!story)
        return {};
    const auto ranges = selection->GetRanges();
    const size_t at = ranges.empty() ? selection->GetCaret() : ranges.back().from;
    const auto glyph = story->GetGlyphAtts(at);
    if (glyph)
        if (const CVariant* face = glyph->Get(Story::GlyphAttNo::kFontName))
            return face->ToString();
    // Not set on the text itself: what its styles make of it.
    const Story::CStyleSheet* sheet = story->GetStyleSheet();
    const auto para = story->GetParaAtts(at);
    if (!sheet || !glyph || !para)
        return {};
    return sheet->Flatten(*para, *glyph)->fontName;
}

bool TextSymbolInserter::Insert(wchar_t code, const std::wstring& face)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    Story::CStory* story = selection ? selection->GetStory() : nullptr;
    if (!story || code == 0)
        return false;
    const bool newFace = !face.empty() && face != FaceAtCaret();
    const auto ranges = selection->GetRanges();
    const size_t from = ranges.empty() ? selection->GetCaret() : ranges.back().from;
    const size_t to = ranges.empty() ? from : ranges.back().to;
    Kernel::CPtr<Story::CCmd> insert;
    if (from != to)
        insert.reset(new Story::CCmdReplaceText(story, selection, from, to, std::wstring(1, code)));
    else
        insert.reset(new Story::CCmdInsertText(story, selection, from, std::wstring(1, code)));

    auto step = Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(std::move(insert)));
    CmdTransaction transaction;
    transaction.Open(m_owner.GetDocument(), L"Insert Symbol");
    transaction.AddDo(step, nullptr);
    if (!step->WasDone()) {
        transaction.SetAbandon();
        transaction.Close();
        return false;
    }
    if (newFace) {
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAttNo::kFontName, CVariant(face));
        transaction.AddDo(Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(Kernel::CPtr<Story::CCmd>(
                              new Story::CCmdApplyGlyphDelta(story, selection, from, from + 1, delta)))),
                          nullptr);
        // The caret stays after the new character.
        selection->SetCaret(from + 1);
    }
    transaction.Close();
    return true;
}
