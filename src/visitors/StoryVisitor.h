#pragma once
// Turns a walk over page objects into the sequence of text stories they
// hold, each story once: a frame's stories (its own, then its further
// columns'), artistic text's story, each table cell's. Story flags choose
// which objects and stories count. Text objects offer their stories through
// IStoryOwner.
#include "visitors/Visitor.h"

#include <unordered_set>

class StoryVisitor : public Visitor {
public:
    enum StoryFlags : uint32_t {
        MAIN_STORIES_ONLY = 0x0001,
        WARP_CHILDREN = 0x0002,
        THREE_D_CHILDREN = 0x0004,
        THEME_GRAPHIC_CHILDREN = 0x0008,
        SKIP_THEME_NAVBARS = 0x0010,
        SKIP_BROKEN_CELLS = 0x0020,
        ANCHORED_OBJECTS = 0x0040,
        SKIP_TABLES = 0x0080,
        SKIP_ART_TEXT = 0x0100,
        SKIP_HEADERS = 0x0200,
        SKIP_FOOTERS = 0x0400,
        SKIP_INLINE_FRAMES = 0x0800,
        ALL_CELLS = 0x1000,
        SKIP_NONPRINTING = 0x2000,
    };

    StoryVisitor(uint32_t storyFlags, uint32_t visitorFlags) : Visitor(visitorFlags, true), m_storyFlags(storyFlags) {}

    // Each story handed on; with ANCHORED_OBJECTS the objects anchored in it
    // (and, unless MAIN_STORIES_ONLY, in its notes) are walked.
    virtual int VisitFoundStory(IStory* story);
    // True when the story was not handed on yet in this visitor's life.
    bool AddStory(IStory* story) { return story && m_visited.insert(story).second; }

    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitLayer(Visited<Layer> layer) override;
    int VisitFrame(Visited<Frame> frame) override;
    int VisitArtTextObject(Visited<ArtTextObject> text) override;
    int VisitTableObject(Visited<TableObject> table) override;
    int VisitWarpObject(Visited<WarpObject> warp) override;
    int VisitThreeDObject(Visited<ThreeDObject> object) override;
    int VisitThemeGraphicObject(Visited<ThemeGraphicObject> object) override;

protected:
    bool Has(uint32_t flag) const { return (m_storyFlags & flag) != 0; }

private:
    std::unordered_set<IStory*> m_visited;
    uint32_t m_storyFlags;
    bool m_nonPrintingLayer = false;
};
