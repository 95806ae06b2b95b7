#include "visitors/PageSizeChangeVisitor.h"

#include "visitors/GuideSides.h"
#include "visitors/TextCompare.h"

#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/CPageHint.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtRotate.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHintObjectsChanged = 17;

// A rotated member would be sheared by an unequal stretch.
bool HasRotatedDescendant(const Tree* node)
{
    for (const Tree* c = node->GetFirstChild(); c; c = c->GetNextSibling()) {
        const DrawObject* d = DrawObject::AsDrawObject(const_cast<Tree*>(c));
        if (d && d->GetLocalTransform().GetRotation().GetAngle() != 0.0)
            return true;
        if (HasRotatedDescendant(c))
            return true;
    }
    return false;
}

double Factor(int32_t to, int32_t from)
{
    return from != 0 ? static_cast<double>(to) / from : 1.0;
}

} // namespace

PageSizeChangeVisitor::PageSizeChangeVisitor(KendrelDoc* document, CSize newSize, CSize oldSize)
    : Visitor(0, true), m_document(document), m_sx(Factor(newSize.cx, oldSize.cx)), m_sy(Factor(newSize.cy, oldSize.cy))
{
}

int PageSizeChangeVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (EqualsIgnoringCase(object->GetLabel(), L"No Resize"))
        return WALK_CONTINUE;
    // Only what lies directly on a spread's layer: members move with their
    // group, and the content of forms and panels with its container.
    const auto* layer = DynamicDowncast<Layer>(object->GetParent());
    if (!layer || !DynamicDowncast<Spread>(layer->GetParent()))
        return WALK_CONTINUE;

    const bool proportional = object->GetScaleOptionX() == ScaleOption::Proportional ||
                              object->GetScaleOptionY() == ScaleOption::Proportional;
    O2DLtGeneral change;
    if (proportional || HasRotatedDescendant(object.Node())) {
        const float f = static_cast<float>(std::min(m_sx, m_sy));
        const CRect box = GuideSides::SpreadBounds(*object);
        // Scaled by f and centred where a free stretch would have put it:
        // the box's centre c goes to s * c. (Measured from the box rather
        // than the object's origin, which for a group need not be a corner.)
        const double cx = (box.left + box.right) * 0.5;
        const double cy = (box.top + box.bottom) * 0.5;
        change = O2DLtGeneral(f, 0, (m_sx - f) * cx, 0, f, (m_sy - f) * cy);
    } else {
        change = O2DLtGeneral(m_sx, 0, 0, 0, m_sy, 0);
    }
    object->Transform(change);
    if (m_document) {
        Selection changed(m_document, object);
        m_document->OnHint(kHintObjectsChanged, &changed);
    }
    return WALK_CONTINUE;
}

int PageSizeChangeVisitor::VisitPageContent(Spread* spread)
{
    const int result = Visitor::VisitPageContent(spread);
    for (int i = 0; spread && i < spread->GetPageHintCount(); ++i) {
        CPageHint* hint = spread->GetPageHint(i);
        const CPoint at = hint->GetLocation();
        hint->SetLocation(CPoint(static_cast<int32_t>(std::lround(at.x * m_sx)),
                                 static_cast<int32_t>(std::lround(at.y * m_sy))));
    }
    return result;
}
