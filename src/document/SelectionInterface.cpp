// Selection as the selection interface: pages touched and drawing.
#include "document/Page.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/IDocModel.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/graphics/CRenderContext.h"

#include <algorithm>

bool Selection::GetPageNumbers(std::vector<int>& pages) const
{
    pages.clear();
    const IDocModel* model = m_document ? m_document->GetDocModel() : nullptr;
    for (const Entry& e : m_entries) {
        auto* spread = DynamicDowncast<Spread>(static_cast<CObject*>(e.object->GetSpread()));
        if (!spread || spread == e.object)
            continue;
        const CRect box = e.object->GetBBox(true);
        const int first = model ? model->GetFirstPageNumber(spread) : spread->GetIndex() + 1;
        for (int p = 0; p < spread->GetPageCount(); ++p) {
            CRect crossing;
            if (!crossing.IntersectRect(box, spread->GetPage(p)->GetRect()))
                continue;
            const int number = first + p;
            if (std::find(pages.begin(), pages.end(), number) == pages.end())
                pages.push_back(number);
        }
    }
    return !pages.empty();
}

void Selection::RenderObjects(OrvelGDI::CRenderContext& rc, CObject* owner) const
{
    for (const Entry& e : m_entries) {
        if (static_cast<CObject*>(e.object->GetSpread()) != owner)
            continue;
        rc.PushWorldTransform(e.object->GetTotalTransform());
        e.object->Render(rc);
        rc.PopWorldTransform();
    }
}
