#include "text/commands/StoryAnchorCmd.h"

#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CCmdInsertGlyphs.h"
#include "platform/story/CGlyphAnchor.h"

StoryAnchorCmd::StoryAnchorCmd(Story::CStory* story, Kind kind)
    : Story::CCmd(story, nullptr), m_kind(kind)
{
}

Kernel::CPtr<StoryAnchorCmd> StoryAnchorCmd::Insert(KendrelDoc* document, Story::CStory* story,
                                                    Story::CSelection* selection, size_t at, bool replace,
                                                    const std::wstring& oldName, Story::CGlyphAnchor* glyph)
{
    Kernel::CPtr<StoryAnchorCmd> command(new StoryAnchorCmd(story, replace ? kModify : kInsert));
    command->m_text.reset(new Story::CCmdInsertGlyphs(story, selection, at, replace ? at + 1 : at, glyph));
    if (replace && story && glyph && glyph->GetName() != oldName)
        command->m_links = TextAnchorLinkUpdate::Make(document, *story, {oldName, glyph->GetName()});
    return command;
}

Kernel::CPtr<StoryAnchorCmd> StoryAnchorCmd::Remove(KendrelDoc* document, Story::CStory* story,
                                                    Story::CSelection* selection, size_t at, const std::wstring& name,
                                                    bool clearLinks, bool keepPage)
{
    const Kind kind = clearLinks ? kRemoveClearLinks : keepPage ? kRemoveKeepPage : kRemove;
    Kernel::CPtr<StoryAnchorCmd> command(new StoryAnchorCmd(story, kind));
    command->m_text.reset(new Story::CCmdDeleteText(story, selection, at, at + 1));
    if (kind != kRemove && story)
        command->m_links = TextAnchorLinkUpdate::Make(document, *story, {name, {}, clearLinks, keepPage});
    return command;
}

std::wstring StoryAnchorCmd::GetDescription() const
{
    switch (m_kind) {
    case kInsert: return L"Insert Anchor";
    case kModify: return L"Modify Anchor";
    case kRemove:
    case kRemoveClearLinks:
    case kRemoveKeepPage: return L"Remove Anchor";
    default: return {};
    }
}

bool StoryAnchorCmd::Apply()
{
    if (!m_text || !m_text->Do())
        return false;
    if (m_links)
        m_links->Apply();
    return true;
}

bool StoryAnchorCmd::Unapply()
{
    if (!m_text || !m_text->Undo())
        return false;
    if (m_links)
        m_links->Revert();
    return true;
}

bool StoryAnchorCmd::Reapply()
{
    if (!m_text || !m_text->Redo())
        return false;
    if (m_links)
        m_links->Apply();
    return true;
}
