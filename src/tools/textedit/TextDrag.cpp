#include "tools/textedit/TextDrag.h"

#include "commands/CmdTransaction.h"
#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CCmdInsertStory.h"
#include "text/commands/TextEngineCmd.h"

bool TextDrag::Start(const Story::CSelection& selection)
{
    Clear();
    const auto ranges = selection.GetRanges();
    Story::CStory* story = selection.GetStory();
    if (ranges.empty() || !story || ranges.back().from == ranges.back().to)
        return false;
    const Story::CSelection::Range range = ranges.back();
    m_piece = story->Copy(range.from, range.to);
    m_source.reset(new Story::CSelection(story));
    m_source->SetRange(range.from, range.to);
    return true;
}

bool TextDrag::IsOnSource(const Story::CStory* story, size_t offset) const
{
    if (!m_source || story != m_source->GetStory())
        return false;
    const auto range = m_source->GetRanges().back();
    return offset >= range.from && offset <= range.to;
}

bool TextDrag::Drop(KendrelDoc* document, Story::CSelection& target, size_t offset, bool move)
{
    if (!m_source || !target.GetStory() || IsOnSource(target.GetStory(), offset))
        return false;
    CmdTransaction transaction;
    transaction.Open(document, L"Drag And Drop");
    auto* insert = new Story::CCmdInsertStory(target.GetStory(), &target, offset, m_piece);
    insert->SetSelectNewText(true);
    auto paste = Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(Kernel::CPtr<Story::CCmd>(insert)));
    transaction.AddDo(paste, nullptr);
    const bool pasted = paste->WasDone();
    if (pasted && move) {
        // The dragged range has moved on with the paste before it.
        const auto range = m_source->GetRanges().back();
        transaction.AddDo(Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(Kernel::CPtr<Story::CCmd>(
                              new Story::CCmdDeleteText(m_source->GetStory(), m_source.get(), range.from, range.to)))),
                          nullptr);
    }
    if (!pasted)
        transaction.SetAbandon();
    transaction.Close();
    return pasted;
}

void TextDrag::Clear()
{
    m_source.reset();
    m_piece = {};
}
