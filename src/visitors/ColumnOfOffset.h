#pragma once
// The composed column that shows a character of a story, through any of the
// story's layouts; null when the character is not laid out.
#include <cstddef>

namespace Story {
class CColumn;
class CStory;
} // namespace Story

const Story::CColumn* ColumnOfOffset(const Story::CStory& story, size_t offset);
