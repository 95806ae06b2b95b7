#include "visitors/text/GlyphAnchorVisitor.h"

#include "commands/CmdTransaction.h"
#include "objects/Tree.h"
#include "objects/text/TextStoryView.h"
#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CCmdGroup.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CStory.h"
#include "text/commands/TextEngineCmd.h"

GlyphAnchorVisitor::GlyphAnchorVisitor(std::wstring name)
    : StoryVisitor(ANCHORED_OBJECTS, VISIT_HIDDEN_PANELS), m_name(std::move(name))
{
}

int GlyphAnchorVisitor::VisitFoundStory(IStory* story)
{
    auto* view = dynamic_cast<TextStoryView*>(story);
    if (Story::CStory* text = view ? view->GetStory() : nullptr)
        for (const auto& [offset, object] : text->GetPlaceHolders()) {
            auto* anchor = dynamic_cast<Story::CGlyphAnchor*>(object.get());
            if (!anchor || (!m_name.empty() && anchor->GetName() != m_name))
                continue;
            m_anchors.push_back({anchor, text, offset, m_mergeDepth > 0});
            if (!m_name.empty())
                return WALK_STOP;
        }
    return StoryVisitor::VisitFoundStory(story);
}

int GlyphAnchorVisitor::VisitMergeArea(Visited<MergeArea> area)
{
    // The area's content is walked here, while the depth says it is inside.
    ++m_mergeDepth;
    int r = StoryVisitor::VisitMergeArea(area);
    if (r == WALK_CONTINUE)
        r = Tree::Visit(area.Node(), this, false) == WALK_STOP ? WALK_STOP : WALK_SKIP_CHILDREN;
    --m_mergeDepth;
    return r;
}

const GlyphAnchorVisitor::Entry* GlyphAnchorVisitor::GetAnchor(int index) const
{
    return index >= 0 && index < GetAnchorCount() ? &m_anchors[static_cast<size_t>(index)] : nullptr;
}

const GlyphAnchorVisitor::Entry* GlyphAnchorVisitor::FindAnchor(const std::wstring& name,
                                                                const Story::CGlyphAnchor* after) const
{
    bool passed = after == nullptr;
    for (const Entry& entry : m_anchors) {
        if (passed && entry.glyph->GetName() == name)
            return &entry;
        if (entry.glyph == after)
            passed = true;
    }
    return nullptr;
}

bool GlyphAnchorVisitor::DeleteAnchors(CmdTransaction* transaction)
{
    if (m_anchors.empty())
        return false;
    // From the last, so that the offsets before each stay where they were.
    Kernel::CPtr<Story::CCmdGroup> group(new Story::CCmdGroup(m_anchors.front().story, nullptr, L"Delete"));
    for (size_t i = m_anchors.size(); i-- > 0;) {
        const Entry& entry = m_anchors[i];
        group->AddDo(new Story::CCmdDeleteText(entry.story, nullptr, entry.offset, entry.offset + 1));
    }
    if (transaction)
        transaction->AddDo(Kernel::CPtr<OCCmd>(new TextEngineCmd(group)), nullptr);
    else
        group->Do();
    m_anchors.clear();
    return true;
}
