#include "visitors/StoryVisitor.h"

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "objects/DrawObject.h"
#include "visitors/ClassNames.h"
#include "objects/IStory.h"
#include "visitors/InfoVisitor.h"

namespace {

IStoryOwner* OwnerOf(Tree* node)
{
    return dynamic_cast<IStoryOwner*>(node);
}

} // namespace

int StoryVisitor::VisitFoundStory(IStory* story)
{
    if (!Has(ANCHORED_OBJECTS))
        return WALK_CONTINUE;
    const int r = VisitStory(story, false);
    if (r != WALK_CONTINUE || Has(MAIN_STORIES_ONLY))
        return r;
    for (int i = 0; i < story->GetNoteCount(); ++i)
        if (IStory* note = story->GetNote(i); AddStory(note))
            if (VisitFoundStory(note) == WALK_STOP)
                return WALK_STOP;
    return WALK_CONTINUE;
}

int StoryVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (Has(SKIP_THEME_NAVBARS))
        for (const Tree* t = object.Node(); t; t = t->GetParent())
            if (IsKindOfNamed(t, "ThemeGraphicNavBarObject"))
                return WALK_CONTINUE;
    return Visitor::VisitDrawObject(object);
}

int StoryVisitor::VisitLayer(Visited<Layer> layer)
{
    const LayerInfo* info = layer->GetInfo().get();
    m_nonPrintingLayer = info && !info->IsPrintable();
    return WALK_CONTINUE;
}

int StoryVisitor::VisitFrame(Visited<Frame> frame)
{
    DrawObject* object = frame.As<DrawObject>();
    IStoryOwner* owner = OwnerOf(frame.Node());
    if (!owner || !owner->GetStoryView(0))
        return WALK_CONTINUE;
    if (Has(SKIP_INLINE_FRAMES) && InfoVisitor::IsAnchoredInText(object))
        return WALK_CONTINUE;
    if ((Has(SKIP_HEADERS) && object->GetLabel() == L"Header") || (Has(SKIP_FOOTERS) && object->GetLabel() == L"Footer"))
        return WALK_CONTINUE;
    // Story 0 is the frame's own; the others are its further columns'.
    for (int i = 0; IStory* story = owner->GetStoryView(i); ++i) {
        // Counted as met even when a non-printing layer keeps it back.
        if (AddStory(story) && !(Has(SKIP_NONPRINTING) && m_nonPrintingLayer))
            if (const int r = VisitFoundStory(story); r != WALK_CONTINUE)
                return r;
        if (Has(MAIN_STORIES_ONLY))
            break;
    }
    return WALK_CONTINUE;
}

int StoryVisitor::VisitArtTextObject(Visited<ArtTextObject> text)
{
    if (Has(SKIP_ART_TEXT))
        return WALK_CONTINUE;
    IStoryOwner* owner = OwnerOf(text.Node());
    IStory* story = owner ? owner->GetStoryView(0) : nullptr;
    return story ? VisitFoundStory(story) : WALK_SKIP_CHILDREN;
}

int StoryVisitor::VisitTableObject(Visited<TableObject> table)
{
    if (Has(SKIP_TABLES))
        return WALK_CONTINUE;
    if (IStoryOwner* owner = OwnerOf(table.Node()))
        for (int i = 0; IStory* cell = owner->GetStoryView(i); ++i)
            if (const int r = VisitFoundStory(cell); r != WALK_CONTINUE)
                return r;
    return WALK_CONTINUE;
}

int StoryVisitor::VisitWarpObject(Visited<WarpObject> warp)
{
    const int r = VisitDrawObject(warp.As<DrawObject>());
    return Has(WARP_CHILDREN) ? r : WALK_SKIP_CHILDREN;
}

int StoryVisitor::VisitThreeDObject(Visited<ThreeDObject> object)
{
    return Has(THREE_D_CHILDREN) ? VisitDrawObject(object.As<DrawObject>()) : Visitor::VisitThreeDObject(object);
}

int StoryVisitor::VisitThemeGraphicObject(Visited<ThemeGraphicObject> object)
{
    return Has(THEME_GRAPHIC_CHILDREN) ? VisitDrawObject(object.As<DrawObject>())
                                       : Visitor::VisitThemeGraphicObject(object);
}
