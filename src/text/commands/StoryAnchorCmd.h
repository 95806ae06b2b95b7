#pragma once
// Inserts, changes or removes an anchor glyph in text as one step: the text
// change, then (for a change of name, or a removal that asks for it) the
// rewrite of the links that point at the anchor, undone and redone with it.
#include "platform/story/CCmd.h"
#include "text/commands/TextAnchorLinkUpdate.h"

#include <memory>

namespace Story {
class CGlyphAnchor;
}

class StoryAnchorCmd : public Story::CCmd {
public:
    enum Kind : int { kNone = 0, kInsert = 1, kModify = 2, kRemove = 3, kRemoveClearLinks = 4, kRemoveKeepPage = 5 };

    // A new anchor at `at`, or the anchor glyph at `at` replaced by one of
    // the new name (its links renamed with it).
    static Kernel::CPtr<StoryAnchorCmd> Insert(KendrelDoc* document, Story::CStory* story, Story::CSelection* selection,
                                               size_t at, bool replace, const std::wstring& oldName,
                                               Story::CGlyphAnchor* glyph);
    // The anchor glyph at `at` deleted; with either flag the links to it are
    // updated (their target cleared, or kept at its page).
    static Kernel::CPtr<StoryAnchorCmd> Remove(KendrelDoc* document, Story::CStory* story, Story::CSelection* selection,
                                               size_t at, const std::wstring& name, bool clearLinks, bool keepPage);

    Kind GetKind() const { return m_kind; }
    std::wstring GetDescription() const override;

protected:
    bool Apply() override;
    bool Unapply() override;
    bool Reapply() override;
    void TakeIn(const Story::CCmd&) override {}

private:
    // The sub-commands move the selection; this one leaves it to them.
    StoryAnchorCmd(Story::CStory* story, Kind kind);

    Kind m_kind;
    Kernel::CPtr<Story::CCmd> m_text;
    std::unique_ptr<TextAnchorLinkUpdate> m_links;
};
