#pragma once
// Helpers shared by the visitors that find fields by name and change them.

#include <string>

namespace Story {
class CStory;
}

// Field names match without regard to case (full case folding per character).
bool SameFieldName(const std::wstring& a, const std::wstring& b);
// The story's layouts compose again, so changed fields show their new text.
void RecomposeStory(Story::CStory& story);
