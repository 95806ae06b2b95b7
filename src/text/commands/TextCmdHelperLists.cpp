#include "text/commands/TextCmdHelper.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "platform/classlib/CCmdUI.h"
#include "text/commands/TextCmdHelperOwner.h"

#include <algorithm>

namespace {

Story::CParaAtts::ListType ListTypeOfKind(int kind)
{
    return kind == 1 ? Story::CParaAtts::kNumberedList : Story::CParaAtts::kBulletList;
}

// The resolved attributes of each paragraph the selection touches.
std::vector<Kernel::CPtr<const Story::CParaAtts>> SelectedParagraphs(Story::CSelection* selection)
{
    std::vector<Kernel::CPtr<const Story::CParaAtts>> atts;
    if (!selection || !selection->GetStory())
        return atts;
    const Story::CStory& story = *selection->GetStory();
    const Kernel::CPtr<Story::CStyleSheet> noSheet(story.GetStyleSheet() ? nullptr : new Story::CStyleSheet);
    const Story::CStyleSheet& sheet = story.GetStyleSheet() ? *story.GetStyleSheet() : *noSheet;
    for (size_t index : selection->GetParagraphs())
        atts.push_back(sheet.Flatten(*story.GetParaAtts(story.GetParagraphs()[index].start)));
    return atts;
}

} // namespace

int TextCmdHelper::GetListState(int kind) const
{
    const auto paragraphs = SelectedParagraphs(m_owner.GetTextSelection(true));
    if (paragraphs.empty())
        return -1;
    const auto type = paragraphs.front()->listType;
    for (const auto& para : paragraphs)
        if (para->listType != type)
            return 2;
    return type == ListTypeOfKind(kind) ? 1 : 0;
}

void TextCmdHelper::ToggleList(int kind)
{
    if (!IsTextEditable())
        return;
    const int state = GetListState(kind);
    if (state < 0)
        return;
    Story::CParaAttsDelta delta;
    delta.Add(Story::ParaAttNo::kListType, CVariant(int32_t(state == 1 ? Story::CParaAtts::kNoList : ListTypeOfKind(kind))));
    ApplyParaDeltaNamed(delta, kind == 1 ? L"Numbered List" : L"Bulleted List");
}

void TextCmdHelper::OnToggleList(uint32_t id)
{
    ToggleList(id == kCmdNumberedList ? 1 : 0);
}

void TextCmdHelper::OnUpdateList(CCmdUI* ui)
{
    const int state = IsTextEditable() ? GetListState(ui->m_nID == kCmdNumberedList ? 1 : 0) : -1;
    ui->Enable(state >= 0);
    ui->SetCheck(std::max(state, 0));
}

void TextCmdHelper::ToggleRestartNumbering()
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    const auto paragraphs = SelectedParagraphs(selection);
    if (!IsTextEditable() || paragraphs.empty() || paragraphs.front()->listType != Story::CParaAtts::kNumberedList)
        return;
    Story::CStory* story = selection->GetStory();
    const size_t start = story->GetParagraphs()[selection->GetParagraphs().front()].start;
    Story::CParaAttsDelta delta;
    delta.Add(Story::ParaAttNo::kListRestart, CVariant(int32_t(paragraphs.front()->listRestart ? 0 : 1)));
    // The first paragraph only, whatever else is selected.
    RunInTransaction({Kernel::CPtr<Story::CCmd>(new Story::CCmdApplyDelta<Story::CParaAttsDelta>(story, nullptr, start,
                                                                                                 start, delta))},
                     L"Paragraph Formatting");
}

void TextCmdHelper::OnRestartList()
{
    ToggleRestartNumbering();
}

void TextCmdHelper::OnUpdateRestartList(CCmdUI* ui)
{
    const auto paragraphs = SelectedParagraphs(m_owner.GetTextSelection(true));
    const bool numbered = !paragraphs.empty() && paragraphs.front()->listType == Story::CParaAtts::kNumberedList;
    ui->Enable(IsTextEditable() && numbered);
    ui->SetCheck(numbered && paragraphs.front()->listRestart ? 1 : 0);
}
