#include "visitors/text/VeltoraBadGlyphVisitor.h"

#include "objects/text/TextStoryView.h"
#include "visitors/text/VeltoraBadGlyphLogicalVisitor.h"

int VeltoraBadGlyphVisitor::VisitFoundStory(IStory* story)
{
    auto* view = dynamic_cast<TextStoryView*>(story);
    if (Story::CStory* text = view ? view->GetStory() : nullptr)
        VeltoraBadGlyphLogicalVisitor().Clear(*text);
    return WALK_CONTINUE;
}
