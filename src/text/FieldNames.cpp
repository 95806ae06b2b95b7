#include "text/FieldNames.h"

#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"

#include <unicode/uchar.h>

bool SameFieldName(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (u_foldCase(UChar32(a[i]), U_FOLD_CASE_DEFAULT) != u_foldCase(UChar32(b[i]), U_FOLD_CASE_DEFAULT))
            return false;
    return true;
}

void RecomposeStory(Story::CStory& story)
{
    for (size_t l = 0; l < story.GetLayoutCount(); ++l)
        story.GetLayout(l)->Invalidate();
}
