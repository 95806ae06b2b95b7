// The areas around a frame's columns that objects anchored in its text are
// placed against: the frame, its page's margins and its page.
#include "objects/text/Frame.h"

#include "document/DocModel.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

bool Frame::GetPageAreas(Story::CLayout::PageAreas& areas) const
{
    auto* self = const_cast<Frame*>(this);
    auto* spread = dynamic_cast<Spread*>(self->DrawObject::GetSpread());
    const Page* page = spread ? spread->GetPageOfObject(self) : nullptr;
    if (!page)
        return false;
    // Columns lie in the frame's own space, from its top-left corner.
    const CSize size = GetObjectSize();
    areas.frame = CRect(std::min(0, size.cx), std::min(0, size.cy), std::max(0, size.cx), std::max(0, size.cy));
    const O2DLtGeneral toFrame = GetTotalTransform().GetInverse();
    areas.page = toFrame.Applied(page->GetRect()).Normalized();
    areas.pageMargin = toFrame.Applied(page->GetMarginRect()).Normalized();
    const KendrelDoc* document = self->GetDocument();
    const auto* model = document ? dynamic_cast<const DocModel*>(document->GetDocModel()) : nullptr;
    const int index = model ? model->GetPageOfObject(self) : -1;
    areas.leftPage = model && model->IsFacing() && index >= 0 && !model->IsRightHandPage(index);
    return true;
}
