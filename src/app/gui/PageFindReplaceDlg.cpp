#include "app/gui/PageFindReplaceDlg.h"

#include "view/KendrelView.h"

#include <wx/app.h>

PageFindTargetHolder::PageFindTargetHolder(KendrelDoc& document, KendrelView& view) : findTarget(document, view) {}

PageFindReplaceDlg::PageFindReplaceDlg(wxWindow* parent, KendrelDoc& document, KendrelView& view)
    : PageFindTargetHolder(document, view), FindReplaceDlg(parent, findTarget)
{
}

PageFindReplaceDlg* PageFindReplaceDlg::Of(wxWindow* viewWindow)
{
    for (wxWindow* child : viewWindow->GetChildren())
        if (auto* open = dynamic_cast<PageFindReplaceDlg*>(child); open && !wxTheApp->IsScheduledForDestruction(open))
            return open;
    return nullptr;
}

PageFindReplaceDlg* PageFindReplaceDlg::ShowFor(wxWindow* viewWindow, KendrelDoc& document, KendrelView& view)
{
    PageFindReplaceDlg* dialog = Of(viewWindow);
    if (!dialog)
        dialog = new PageFindReplaceDlg(viewWindow, document, view);
    dialog->ShowDialog();
    return dialog;
}
