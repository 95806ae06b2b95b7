#include "document/ISpreadStoryFrame.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

#include <algorithm>
#include <vector>

namespace {

void CollectStories(DrawObject& object, std::vector<const void*>& seen, std::vector<ISpreadStoryFrame*>& frames)
{
    if (auto* frame = dynamic_cast<ISpreadStoryFrame*>(&object)) {
        const void* key = frame->GetStoryKey();
        if (key && std::find(seen.begin(), seen.end(), key) == seen.end()) {
            seen.push_back(key);
            frames.push_back(frame);
        }
    }
    for (Tree* child = object.GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* drawObject = dynamic_cast<DrawObject*>(child))
            CollectStories(*drawObject, seen, frames);
}

} // namespace

void Spread::UpdateStories()
{
    std::vector<const void*> seen;
    std::vector<ISpreadStoryFrame*> frames;
    CollectStories(*this, seen, frames);
    KendrelDoc* document = GetDocument();
    for (ISpreadStoryFrame* frame : frames) {
        if (frame->HasStoryFields())
            frame->UncomposeStory();
        frame->ComposeStory();
        // Objects anchored in the text follow it now, not at the next idle.
        if (document)
            document->FlushPendingMoves();
    }
    RunDueEffectUpdate(KendrelDoc::GetEffectScreenDpi(), true);
}
