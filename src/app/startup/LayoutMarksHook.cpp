#include "app/startup/LayoutMarksHook.h"

#include "document/core/KendrelDoc.h"
#include "text/LayoutMarks.h"
#include "view/KendrelView.h"

void InstallLayoutMarks()
{
    KendrelView::SetLayoutMarksRunner([](KendrelDoc& document, bool variables, bool index, bool formatting) {
        if (Story::CRoot* root = document.GetStoryRoot())
            ShowLayoutMarks(*root, variables, index, formatting);
    });
}
