#pragma once
// The page view's "Find and Replace": one per view window (a child of it,
// so it goes with it), searching the view's document through its tools.
#include "cmdtargets/PageViewFindTarget.h"
#include "text/gui/FindReplaceDlg.h"

class KendrelView;
class wxWindow;

// Made before the dialog, which keeps a reference to the target.
struct PageFindTargetHolder {
    PageFindTargetHolder(KendrelDoc& document, KendrelView& view);
    PageViewFindTarget findTarget;
};

class PageFindReplaceDlg : private PageFindTargetHolder, public FindReplaceDlg {
public:
    PageFindReplaceDlg(wxWindow* parent, KendrelDoc& document, KendrelView& view);

    // The window's dialog (made on first use), shown with the selected text
    // to find.
    static PageFindReplaceDlg* ShowFor(wxWindow* viewWindow, KendrelDoc& document, KendrelView& view);
    // The window's dialog; null before the first search.
    static PageFindReplaceDlg* Of(wxWindow* viewWindow);
};
