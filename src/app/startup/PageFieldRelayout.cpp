#include "app/startup/PageFieldRelayout.h"

#include "document/core/KendrelDoc.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"
#include "visitors/PowerFieldVisitor.h"

void InstallPageFieldRelayout()
{
    KendrelDoc::SetPageFieldRelayout([](KendrelDoc& document, int firstPage) {
        PowerFieldVisitor fields(firstPage);
        fields.Collect(document);
        for (int s = 0; s < fields.GetStoryCount(); ++s)
            for (int i = 0; i < fields.GetFieldCount(s); ++i) {
                const PowerFieldVisitor::Entry* entry = fields.GetField(s, i);
                // The field's one character changed: each layout composes
                // again from its paragraph.
                for (size_t l = 0; l < entry->story->GetLayoutCount(); ++l)
                    entry->story->GetLayout(l)->NoteEdit(entry->field.offset, entry->field.offset + 1, 0);
            }
    });
}
