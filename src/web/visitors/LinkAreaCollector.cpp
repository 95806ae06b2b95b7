#include "web/visitors/LinkAreaCollector.h"

#include "attributes/Hyperlink.h"
#include "document/core/ILinkAreaSink.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DDblPoint.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "visitors/ObjectHyperlinkVisitor.h"
#include "web/visitors/ExportPDFHyperLinkVisitor.h"

#include <algorithm>

namespace {

O2DDblRect BoxOfMapped(const O2DDblRect& area, const O2DLtGeneral& transform)
{
    O2DDblPoint corners[] = {{area.left, area.top}, {area.right, area.top}, {area.right, area.bottom},
                             {area.left, area.bottom}};
    for (O2DDblPoint& p : corners)
        transform.ApplyTo(p);
    O2DDblRect box(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
    for (const O2DDblPoint& p : corners) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

} // namespace

void LinkAreaCollector::Collect(KendrelDoc&, ILinkAreaSink& sink, CObject& layer)
{
    auto* node = dynamic_cast<Tree*>(&layer);
    if (!node)
        return;
    ObjectHyperlinkVisitor objects(0);
    Tree::Visit(node, &objects, false);
    for (DrawObject* object : objects.GetObjects())
        if (const Hyperlink* link = object->GetHyperlink())
            sink.OnObjectLink(*link, object->GetBBox(true));

    ExportPDFHyperLinkVisitor text;
    text.records.clear();
    Tree::Visit(node, &text, false);
    for (const HyperLinkVisitor::Record& record : text.records) {
        if (!record.link || !record.object)
            continue;
        const O2DLtGeneral transform = record.object->GetTotalTransform();
        for (const O2DDblRect& area : record.area)
            sink.OnTextLink(*record.link, BoxOfMapped(area, transform));
    }
}

void LinkAreaCollector::Install()
{
    KendrelDoc::SetLinkAreaCollector(&LinkAreaCollector::Collect);
}
