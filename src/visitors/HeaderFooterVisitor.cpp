#include "visitors/HeaderFooterVisitor.h"

#include "document/Page.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtGeneral.h"

int HeaderFooterVisitor::VisitMasterSpread(Spread* master)
{
    m_master = master;
    return VisitPageContent(master);
}

int HeaderFooterVisitor::VisitFrame(Visited<Frame> frame)
{
    DrawObject* object = frame.As<DrawObject>();
    if (object->GetLabel() == L"Header")
        m_headers.push_back(object);
    else if (object->GetLabel() == L"Footer")
        m_footers.push_back(object);
    return StoryVisitor::VisitFrame(frame);
}

namespace {

// The frame's bounds on the spread mapped onto the target.
void MoveOnto(DrawObject& frame, const CRect& target)
{
    const CRect bounds = frame.GetSpreadBounds();
    if (bounds.Width() <= 0 || bounds.Height() <= 0 || bounds == target)
        return;
    frame.Transform(O2DLtGeneral(bounds, target));
}

} // namespace

void HeaderFooterVisitor::FitToPages()
{
    if (!m_master)
        return;
    const int pages = m_master->GetPageCount();
    for (int i = 0; i < static_cast<int>(m_headers.size()) && i < pages; ++i) {
        const CRect m = m_master->GetPage(i)->GetMarginRect();
        const int32_t height = m_headers[i]->GetSpreadBounds().Height();
        MoveOnto(*m_headers[i], CRect(m.left, m.top - height, m.right, m.top));
    }
    for (int i = 0; i < static_cast<int>(m_footers.size()) && i < pages; ++i) {
        const CRect m = m_master->GetPage(i)->GetMarginRect();
        const int32_t height = m_footers[i]->GetSpreadBounds().Height();
        MoveOnto(*m_footers[i], CRect(m.left, m.bottom, m.right, m.bottom + height));
    }
}
