#pragma once
// The story's text is laid out again from the start by each of its layouts.
namespace Story {
class CStory;
}

void UncomposeStory(Story::CStory* story);
