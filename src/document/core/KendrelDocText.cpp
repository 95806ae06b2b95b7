// The document's side of the text engine: events of its story root become
// update hints, so the views repaint composed text and the text tools follow.
#include "document/core/KendrelDoc.h"
#include "document/core/ISpread.h"
#include "document/core/SpreadRect.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/CSpell.h"
#include "platform/story/CStory.h"

void KendrelDoc::SetStoryRoot(Story::CRoot* root)
{
    if (root == m_storyRoot)
        return;
    if (m_storyRoot && m_storyListener)
        m_storyRoot->GetEventRouter().Disconnect(m_storyListener);
    // A root that outlives its time here must not keep our checker.
    if (m_storyRoot && m_attachedSpell && m_storyRoot->GetSpellChecker() == m_attachedSpell)
        m_storyRoot->SetSpellChecker(nullptr);
    m_attachedSpell = nullptr;
    m_storyListener = 0;
    m_storyRoot = root;
    m_recommendedStyles.SetRoot(root);
    if (root)
        root->SetFontMap(m_fontMap);
    SetSpellChecker();
    if (root)
        m_storyListener =
            root->GetEventRouter().Connect([this](const Story::CEventRouter::Args& args) { OnStoryRootEvent(args); });
}

void KendrelDoc::SetSpellChecker()
{
    auto* own = dynamic_cast<Story::CSpell*>(GetKeyedObject(L"SpellChecker"));
    // A checker the root was given from elsewhere stays.
    if (m_storyRoot && (!m_storyRoot->GetSpellChecker() || m_storyRoot->GetSpellChecker() == m_attachedSpell)) {
        m_storyRoot->SetSpellChecker(own);
        m_attachedSpell = own;
    }
}

namespace {

KendrelDoc::StoryRootMaker& Maker()
{
    static KendrelDoc::StoryRootMaker maker;
    return maker;
}

} // namespace

void KendrelDoc::SetStoryRootMaker(StoryRootMaker maker)
{
    Maker() = std::move(maker);
}

void KendrelDoc::RenewStoryRoot()
{
    // A root set from outside (an asset, a test's scene) stays in charge.
    if (!Maker() || (m_storyRoot && m_storyRoot != m_ownStoryRoot.get()))
        return;
    std::unique_ptr<Story::CRoot> root = Maker()(*this);
    SetStoryRoot(root.get());
    m_ownStoryRoot = std::move(root);
}

void KendrelDoc::RelayoutAllStories()
{
    if (!m_storyRoot)
        return;
    for (size_t i = 0; i < m_storyRoot->GetStoryCount(); ++i)
        if (Story::CStory* story = m_storyRoot->GetStory(i))
            for (size_t l = 0; l < story->GetLayoutCount(); ++l)
                if (Story::CLayout* layout = story->GetLayout(l)) {
                    layout->Invalidate();
                    layout->Compose();
                }
}

void KendrelDoc::OnStoryRootEvent(const Story::CEventRouter::Args& args)
{
    switch (args.event) {
    case Story::CEventRouter::kColumnChanged:
        if (args.column)
            OnTextDrawEvent(*args.column, args.dirty);
        break;
    case Story::CEventRouter::kStoryDeleted:
        // The story has left the root already; the views drop what they
        // hold of it (a text selection, a caret) on the change hint.
        if (args.story)
            OnHint(HINT_TEXT_CHANGED, args.story);
        break;
    }
}

bool KendrelDoc::HoldsSpread(const Spread* spread) const
{
    if (!spread)
        return false;
    if (m_spreads.IndexOf(spread) >= 0 || m_masterSpreads.IndexOf(spread) >= 0 || m_typedSpreads.IndexOf(spread) >= 0)
        return true;
    for (const std::unique_ptr<ISpread>* slot : {&m_themeGraphicMgr, &m_workSpread, &m_secondWorkSpread,
                                                  &m_drawStudioSpread, &m_buttonStudioSpread})
        if (*slot && (*slot)->GetSpreadObject() == spread)
            return true;
    return false;
}

bool KendrelDoc::OnTextDrawEvent(const Story::CColumn& column, const CRect& dirty)
{
    if (!m_columnLocator)
        return false;
    Spread* spread = nullptr;
    CRect area;
    // A frame built off-page, or one of another document, repaints nothing here.
    if (!m_columnLocator(column, dirty, spread, area) || !HoldsSpread(spread))
        return false;
    SpreadRect hint(spread, area);
    OnHint(HINT_SPREAD_RECT, &hint);
    return true;
}

bool KendrelDoc::IsOwnStory(const Story::CStory* story) const
{
    return story && m_storyRoot && story->GetRoot() == m_storyRoot;
}

bool KendrelDoc::OnStoryChangeEvent(Story::CStory* story)
{
    if (!IsOwnStory(story))
        return false;
    OnHint(HINT_TEXT_CHANGED, story);
    return true;
}

bool KendrelDoc::OnTextSelectionEvent(const Story::CSelection& selection)
{
    if (!IsOwnStory(selection.GetStory()))
        return false;
    OnHint(HINT_TEXT_CHANGED, nullptr);
    return true;
}
