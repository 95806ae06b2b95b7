#pragma once
// Lists that HTML can show: a list of the text engine becomes the nearest
// CSS list (a disc, square or circle bullet, or numbers in decimal, letter
// or Roman form followed by '.'), so that published text keeps it as a real
// HTML list rather than drawn markers.
#include "platform/kernel/CRefCount.h"

#include <cstddef>

namespace Story {
class CParaAttsDelta;
class CStory;
} // namespace Story

// The list attributes of CSS list style 1 to 8 (GetListStyleType's numbers);
// null for 0 and any other number.
Kernel::CPtr<Story::CParaAttsDelta> MakeHtmlListAtt(int style);

// The change that turns the list of the story's paragraph (by index) into
// its HTML list; null when the paragraph has no list or its list already is
// one.
Kernel::CPtr<Story::CParaAttsDelta> HtmlListChange(const Story::CStory& story, size_t paragraph);
