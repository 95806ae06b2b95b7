// The link commands of the text command helper: hyperlinks on runs of text
// and named anchors in text.
#include "text/commands/TextCmdHelper.h"

#include "commands/CmdTransaction.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CCmdInsertGlyphs.h"
#include "platform/story/CCmdInsertText.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/WebGlyphAnchor.h"
#include "text/commands/StoryAnchorCmd.h"
#include "text/commands/TextCmdDialogs.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "text/commands/TextEngineCmd.h"

#include <algorithm>
#include <cwctype>

namespace {

const Story::CHyperLinkAtt* LinkAt(const Story::CStory& story, size_t pos)
{
    return dynamic_cast<const Story::CHyperLinkAtt*>(story.GetGlyphAtts(pos)->GetAtt(Story::GlyphAttNo::kHyperlink));
}

bool SameLink(const Story::CHyperLinkAtt* a, const Story::CHyperLinkAtt* b)
{
    return a && b && a->IsEqual(*b);
}

bool IsWordCharacter(wchar_t c)
{
    return std::iswalnum(c) || c == L'_' || c == L'\'';
}

// The text that stands for a link inserted at a caret: its kind, then its target.
std::wstring LinkText(const Story::CHyperLinkAtt& link)
{
    switch (link.GetType()) {
    case Story::CHyperLinkAtt::kURL: return L"URL: " + link.GetAddress();
    case Story::CHyperLinkAtt::kPage: return L"Page: " + link.GetAddress();
    case Story::CHyperLinkAtt::kEmail: return L"Mail: " + link.GetAddress();
    case Story::CHyperLinkAtt::kAnchor: return L"Anchor: " + link.GetAddress();
    default: return link.GetAddress();
    }
}

} // namespace

bool TextCmdHelper::ExtendToHyperlink(Story::CSelection& selection) const
{
    Story::CGlyphAttsDelta common;
    std::set<int> varying;
    if (!selection.GetStory() || selection.GetRanges().empty())
        return false;
    common = selection.GetGlyphAtts(&varying);
    const auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(common.GetAtt(Story::GlyphAttNo::kHyperlink));
    if (varying.count(Story::GlyphAttNo::kHyperlink) || !link || !link->HasLink())
        return false;
    const Story::CStory& story = *selection.GetStory();
    const auto range = selection.GetRanges().back();
    size_t from = range.from;
    size_t to = range.to;
    while (from > 0 && SameLink(LinkAt(story, from - 1), link))
        --from;
    while (to < story.GetLength() && SameLink(LinkAt(story, to), link))
        ++to;
    if (from == range.from && to == range.to)
        return false;
    selection.SetRange(from, to);
    return true;
}

bool TextCmdHelper::OnHyperlink(uint32_t)
{
    if (!IsTextEditable())
        return false;
    const auto& dialog = TextCmdDialogs::Get().hyperlink;
    if (!dialog)
        return true;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    Story::CStory* story = selection->GetStory();
    std::set<int> varying;
    const Story::CGlyphAttsDelta common = selection->GetGlyphAtts(&varying);
    const auto* current = varying.count(Story::GlyphAttNo::kHyperlink)
                              ? nullptr
                              : dynamic_cast<const Story::CHyperLinkAtt*>(common.GetAtt(Story::GlyphAttNo::kHyperlink));
    Kernel::CPtr<const Story::CHyperLinkAtt> link;
    if (!dialog(current, link) || !link)
        return true;
    std::wstring description = current && current->HasLink() ? L"Modify Hyperlink" : L"Insert Hyperlink";
    bool widened = false;
    if (selection->GetRanges().size() == 1) {
        widened = true;
        // A caret in a link takes the whole link; in a word, the word.
        if (selection->IsEmpty())
            ExtendToHyperlink(*selection);
        if (selection->IsEmpty()) {
            const size_t caret = selection->GetCaret();
            const std::wstring& text = story->GetText();
            const bool inWord = (caret < text.size() && IsWordCharacter(text[caret]))
                                || (caret > 0 && text[caret - 1] != Story::CStory::kParagraphEnd
                                    && IsWordCharacter(text[caret - 1]));
            if (inWord)
                selection->Select(caret, Story::CSelection::kWord, false);
        }
    }
    if (!link->HasLink())
        description = L"Remove Hyperlink";
    CancelPreview();
    auto transaction = std::make_unique<CmdTransaction>();
    transaction->Open(m_owner.GetDocument(), description.c_str());
    if (widened && selection->IsEmpty() && link->HasLink()) {
        // Nothing to carry the link: its text goes in, selected, and takes it.
        const size_t caret = selection->GetCaret();
        const std::wstring text = LinkText(*link);
        auto insert = Kernel::CPtr<TextEngineCmd>(
            new TextEngineCmd(new Story::CCmdInsertText(story, selection, caret, text)));
        transaction->AddDo(insert, nullptr);
        if (insert->WasDone())
            selection->SetRange(caret, caret + text.size());
    }
    Story::CGlyphAttsDelta delta;
    delta.AddAtt(Story::GlyphAttNo::kHyperlink, link.get());
    transaction = ApplyGlyphDelta(delta, std::move(transaction));
    transaction->Close();
    return true;
}

bool TextCmdHelper::OnRemoveHyperlink(uint32_t)
{
    if (!IsTextEditable())
        return false;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    std::set<int> varying;
    const Story::CGlyphAttsDelta common = selection->GetGlyphAtts(&varying);
    const auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(common.GetAtt(Story::GlyphAttNo::kHyperlink));
    // Text carrying different links is left as it is.
    if (varying.count(Story::GlyphAttNo::kHyperlink) || !link || !link->HasLink())
        return true;
    if (selection->GetRanges().size() == 1)
        ExtendToHyperlink(*selection);
    Kernel::CPtr<Story::CHyperLinkAtt> none(new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kNone));
    Story::CGlyphAttsDelta delta;
    delta.AddAtt(Story::GlyphAttNo::kHyperlink, none.get());
    ApplyGlyphDeltaNamed(delta, L"Remove Hyperlink");
    return true;
}

void TextCmdHelper::OnUpdateHyperlink(CCmdUI* ui)
{
    if (!m_owner.GetTextSelection(true) || m_owner.IsObjectMode() || m_owner.IsMultiObjectSelection()) {
        ui->ContinueRouting();
        return;
    }
    ui->Enable(IsTextEditable() && TextCmdDialogs::Get().hyperlink);
}

void TextCmdHelper::OnUpdateEditHyperlink(CCmdUI* ui)
{
    if (!IsTextEditable()) {
        ui->ContinueRouting();
        return;
    }
    std::set<int> varying;
    const Story::CGlyphAttsDelta common = m_owner.GetTextSelection(true)->GetGlyphAtts(&varying);
    const auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(common.GetAtt(Story::GlyphAttNo::kHyperlink));
    ui->Enable(!varying.count(Story::GlyphAttNo::kHyperlink) && link && link->HasLink());
}

void TextCmdHelper::OnAnchor(uint32_t)
{
    const auto& dialog = TextCmdDialogs::Get().anchor;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!dialog || !selection || !selection->GetStory())
        return;
    Story::CStory* story = selection->GetStory();
    const size_t pos = m_owner.IsMultiObjectSelection() ? 0 : selection->GetRanges().back().from;
    // The anchor at the position, or just before it.
    size_t at = pos;
    auto* anchor = dynamic_cast<Story::CGlyphAnchor*>(story->GetPlaceHolder(pos));
    if (!anchor && pos > 0) {
        anchor = dynamic_cast<Story::CGlyphAnchor*>(story->GetPlaceHolder(pos - 1));
        at = pos - 1;
    }
    TextCmdDialogs::AnchorChoice choice;
    if (anchor)
        choice.current = anchor->GetName();
    const size_t firstNonSpace = choice.current.find_first_not_of(L" \t");
    if (firstNonSpace == std::wstring::npos) {
        // Propose the words at the caret, at most twenty characters.
        Kernel::CPtr<Story::CSelection> word(new Story::CSelection(story));
        word->Select(pos, Story::CSelection::kWord, false);
        const auto words = word->GetRanges().back();
        std::wstring proposal = story->GetText().substr(words.from, std::min<size_t>(words.to - words.from, 20));
        const size_t first = proposal.find_first_not_of(L" \t");
        const size_t last = proposal.find_last_not_of(L" \t");
        choice.proposal = first == std::wstring::npos ? std::wstring() : proposal.substr(first, last - first + 1);
    }
    choice.name = choice.current.empty() ? choice.proposal : choice.current;
    if (const Story::CRoot* root = story->GetRoot())
        for (size_t i = 0; i < root->GetStoryCount(); ++i)
            for (const auto& [offset, glyph] : root->GetStory(i)->GetPlaceHolders())
                if (const auto* other = dynamic_cast<const Story::CGlyphAnchor*>(glyph.get()); other && other != anchor)
                    choice.existing.push_back(other->GetName());
    if (!dialog(choice))
        return;
    Kernel::CPtr<StoryAnchorCmd> command;
    if (choice.remove) {
        if (anchor)
            command = StoryAnchorCmd::Remove(m_owner.GetDocument(), story, selection, at, anchor->GetName(),
                                             choice.clearLinks, choice.keepPage);
    } else if (!choice.name.empty()) {
        // A web anchor keeps its settings under its new name.
        Kernel::CPtr<Story::CGlyphAnchor> glyph;
        if (const auto* web = dynamic_cast<const WebGlyphAnchor*>(anchor))
            glyph.reset(new WebGlyphAnchor(choice.name, web->GetAnchorInfo()));
        else
            glyph.reset(new Story::CGlyphAnchor(choice.name));
        command = StoryAnchorCmd::Insert(m_owner.GetDocument(), story, selection, anchor ? at : pos, anchor != nullptr,
                                         choice.current, glyph.get());
    }
    if (command)
        RunCommand(command, command->GetDescription());
}

void TextCmdHelper::OnUpdateAnchor(CCmdUI* ui)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    ui->Enable(selection && selection->GetStory() && !m_owner.IsMultiObjectSelection() && TextCmdDialogs::Get().anchor);
}
