#include "objects/text/TextStoryView.h"

#include "objects/DrawObject.h"
#include "objects/IInlineHolder.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CStory.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

struct Views {
    std::mutex lock;
    std::unordered_map<const Story::CStory*, std::unique_ptr<TextStoryView>> byStory;
    size_t pruneAt = 64;
};

Views& TheViews()
{
    static Views views;
    return views;
}

} // namespace

TextStoryView::TextStoryView(Story::CStory* story) : m_story(story) {}

TextStoryView* TextStoryView::Of(Story::CStory* story)
{
    if (!story)
        return nullptr;
    Views& views = TheViews();
    std::lock_guard guard(views.lock);
    auto& slot = views.byStory[story];
    if (!slot)
        slot = std::make_unique<TextStoryView>(story);
    TextStoryView* view = slot.get();
    // Views whose story only they keep alive go now and then, so the table
    // stays near the number of live stories.
    if (views.byStory.size() >= views.pruneAt) {
        for (auto it = views.byStory.begin(); it != views.byStory.end();) {
            if (it->second.get() != view && it->second->m_story->GetRefCount() <= 1)
                it = views.byStory.erase(it);
            else
                ++it;
        }
        views.pruneAt = std::max<size_t>(64, views.byStory.size() * 2);
    }
    return view;
}

bool TextStoryView::ForEachAnchoredObject(IAnchoredObjectSink& sink)
{
    for (const auto& [offset, glyph] : m_story->GetPlaceHolders())
        if (auto* holder = dynamic_cast<IInlineHolder*>(glyph.get()))
            if (DrawObject* object = holder->GetObject(); object && !sink.OnAnchoredObject(object))
                return false;
    return true;
}

std::vector<Story::CStory*> TextStoryView::Notes() const
{
    std::vector<Story::CStory*> notes;
    for (const auto& [offset, glyph] : m_story->GetPlaceHolders())
        if (auto* note = dynamic_cast<Story::CGlyphNote*>(glyph.get()); note && note->GetBody())
            notes.push_back(note->GetBody());
    return notes;
}

IStory* TextStoryView::GetNote(int index)
{
    const std::vector<Story::CStory*> notes = Notes();
    return index >= 0 && index < static_cast<int>(notes.size()) ? Of(notes[index]) : nullptr;
}
