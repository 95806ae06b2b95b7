#include "visitors/PageHintVisitor.h"

#include "document/Page.h"
#include "document/Spread.h"
#include "objects/CPageHint.h"

PageHintVisitor::PageHintVisitor(const Page& page) : Visitor(0, true), m_page(page) {}

int PageHintVisitor::VisitPageContent(Spread* spread)
{
    const CRect page = m_page.GetRect();
    for (int i = 0; spread && i < spread->GetPageHintCount(); ++i) {
        CPageHint* hint = spread->GetPageHint(i);
        // Left and top edges belong to the page, right and bottom to the next.
        if (!page.PtInRect(hint->GetLocation()))
            continue;
        const CPoint corner(page.left, page.top);
        hint->SetLocation(hint->GetLocation() - corner);
        hint->SetWindowLocation(hint->GetWindowLocation() - corner);
        m_hints.push_back(hint);
    }
    return WALK_SKIP_CHILDREN;
}
