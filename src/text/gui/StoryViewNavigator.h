#pragma once
// Shows places in text in the story editor: a range of any story switches
// the editor to that story and selects it. The editor has no pages,
// objects or overflow: those shows answer false (and nothing is overset).
#include "text/navigate/StoryNavigator.h"

class StoryEditorFrame;

class StoryViewNavigator : public StoryNavigator {
public:
    StoryViewNavigator(KendrelDoc* document, StoryEditorFrame& editor) : StoryNavigator(document), m_editor(editor) {}

    DrawObject* GetObjectForPos(const Story::CStory&, size_t) override { return nullptr; }
    Story::CLayout* GetLayoutForStory(const Story::CStory&) override { return nullptr; }
    Spread* GetCurrentSpread() override { return nullptr; }
    bool ShowSpread(Spread*) override { return false; }
    bool ShowObject(DrawObject*) override { return false; }
    bool ShowStory(Story::CStory& story) override;
    // Out-of-range ends are clamped to the story.
    bool ShowRange(Story::CStory& story, size_t from, size_t to) override;
    bool IsRangeOverset(const Story::CStory&, size_t, size_t) override { return false; }

private:
    StoryEditorFrame& m_editor;
};
