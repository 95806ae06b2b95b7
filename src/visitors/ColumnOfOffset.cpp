#include "visitors/ColumnOfOffset.h"

#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"

const Story::CColumn* ColumnOfOffset(const Story::CStory& story, size_t offset)
{
    for (size_t l = 0; l < story.GetLayoutCount(); ++l) {
        const Story::CLayout& layout = *story.GetLayout(l);
        for (size_t c = 0; c < layout.GetColumnCount(); ++c) {
            const Story::CColumn* column = layout.GetColumn(c);
            if (offset >= column->GetStart() && offset < column->GetEnd())
                return column;
        }
    }
    return nullptr;
}
