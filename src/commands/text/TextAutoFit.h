#pragma once
// AutoFit of a story to its frames: every glyph's size is scaled by one
// factor, the largest with which the whole story fits the frames of its
// layout, so that the text neither overflows nor leaves the frames
// half-empty. Applied as an undoable step that exchanges the story's
// attributes with those held.
#include "platform/common/cmd/OCCmd.h"
#include "platform/story/CStory.h"

#include <optional>

class FrameLayout;

class TextAutoFit : public OCCmd {
public:
    // No glyph is made smaller than this (hundredths of a point).
    static constexpr int kMinimumSize = 100;

    // The story's attributes once fitted; none when even the smallest size
    // overflows (the story is left as it was either way).
    static std::optional<Story::CStory::AttsState> FittedState(FrameLayout& layout);

    // Exchanges the story's attributes with the state, on every run.
    TextAutoFit(Story::CStory* story, Story::CStory::AttsState state);
    std::wstring GetDescription(int) const override { return L"AutoFit"; }
    void BaseDo(CObject*) override { Swap(); }
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

private:
    void Swap();

    Kernel::CPtr<Story::CStory> m_story;
    Story::CStory::AttsState m_state;
};
