#include "text/StoryRoot.h"

#include "text/CrossRefTable.h"

#include "platform/classlib/CArchive.h"
#include "platform/common/props/IPropSession.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "platform/system/OCAppRegistry.h"
#include "text/BaseLayout.h"
#include "text/TextStoryFactory.h"

#include <atomic>
#include <mutex>

namespace {

std::mutex g_mainMutex;
std::thread::id g_mainThread;
std::atomic<const IActiveSelectionSource*> g_source{nullptr};

} // namespace

StoryRoot::StoryRoot(IStoryRootHost* host, void* objectFactory)
    : Story::CRoot(GetTextStoryFactory(), kUnitsPerInch), m_host(host), m_objectFactory(objectFactory),
      m_crossRefs(std::make_unique<CrossRefTable>(this))
{
    std::lock_guard lock(g_mainMutex);
    if (g_mainThread == std::thread::id())
        g_mainThread = std::this_thread::get_id();
}

StoryRoot::~StoryRoot() = default;

void StoryRoot::ApplySpellSetting()
{
    OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
    SetIsSpellCheckEnabled(settings && settings->GetBool(L"Settings", L"AutoSpell Enabled", false));
}

void StoryRoot::SetMainThread(std::thread::id id)
{
    std::lock_guard lock(g_mainMutex);
    g_mainThread = id;
}

void StoryRoot::SetSelectionSource(const IActiveSelectionSource* source)
{
    g_source = source;
}

bool StoryRoot::Owns(const Story::CSelection* selection) const
{
    return selection && selection->GetStory() && selection->GetStory()->GetRoot() == this;
}

Story::CSelection* StoryRoot::GetActiveSelection() const
{
    {
        std::lock_guard lock(g_mainMutex);
        if (std::this_thread::get_id() != g_mainThread)
            return nullptr;
    }
    const IActiveSelectionSource* source = g_source;
    if (!source)
        return nullptr;
    const ActiveTextSelections windows = source->GetSelections();
    if (!windows.mainFrame)
        return nullptr;
    // The story editor has the focus: the page view is not asked.
    if (windows.storyEditorOpen && !windows.foregroundInMainFrame)
        return Owns(windows.storyEditor) ? windows.storyEditor : nullptr;
    return Owns(windows.pageView) ? windows.pageView : nullptr;
}

void* StoryRoot::GetMailMergeProvider() const
{
    return m_host ? m_host->GetMailMergeProvider() : nullptr;
}

void StoryRoot::PrepareArchive(CArchive& ar) const
{
    if (m_host)
        if (CObject* schemes = m_host->GetColourSchemeTable())
            ar.MapObject(schemes);
}

void StoryRoot::PrepareSession(IPropSession* session) const
{
    if (!m_host || !session)
        return;
    session->SetDocument(m_host->GetDocumentObject());
    session->SetResourceManager(m_host->GetResourceManager());
}

namespace {

// Whether the note's reference still stands in a story of the root.
bool NoteHasPosition(const Story::CRoot& root, const Story::CGlyphNote& note)
{
    for (size_t i = 0; i < root.GetStoryCount(); ++i)
        for (const auto& [offset, object] : root.GetStory(i)->GetPlaceHolders())
            if (object.get() == &note)
                return true;
    return false;
}

} // namespace

bool StoryRoot::PurgeOrphanStories()
{
    for (size_t i = GetStoryCount(); i-- > 0;) {
        const Kernel::CPtr<Story::CStory> story(GetStory(i));
        const bool note = story->IsNote();
        for (size_t l = story->GetLayoutCount(); l-- > 0;) {
            Story::CLayout* layout = story->GetLayout(l);
            if (layout->GetColumnCount() > 0 || note) {
                auto* base = dynamic_cast<BaseLayout*>(layout);
                if (base && base->TakeOutOrphanObject())
                    return false;
                continue;
            }
            story->RemoveLayout(layout);
            if (story->GetLayoutCount() == 0) {
                Remove(story.get());
                return false;
            }
        }
        if (note && NoteHasPosition(*this, *story->GetNoteGlyph()))
            continue;
        if (story->GetLayoutCount() > 0)
            continue;
        Remove(story.get());
        return false;
    }
    return true;
}
