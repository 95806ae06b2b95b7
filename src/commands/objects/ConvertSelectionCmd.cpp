#include "commands/objects/ConvertSelectionCmd.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CGDIResourceManager.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <map>

void ConvertSelectionCmd::Replace(const Selection& selection)
{
    // Spreads in the order their first object was selected.
    std::vector<Spread*> spreads;
    std::map<Spread*, std::vector<DrawObject*>> bySpread;
    for (DrawObject* o : OutermostSelected(selection)) {
        Spread* spread = SpreadOf(o);
        if (!spread || !o->GetParent())
            continue;
        if (!bySpread.count(spread))
            spreads.push_back(spread);
        bySpread[spread].push_back(o);
    }
    for (Spread* spread : spreads) {
        const std::vector<DrawObject*>& objects = bySpread[spread];
        DrawObject* picture = Picture(objects, selection.GetDocument());
        if (!picture)
            continue;
        Selection replaced(selection.GetDocument());
        for (DrawObject* o : objects)
            replaced.Add(o);
        Place(replaced, objects.front(), spread, picture);
    }
}

DrawObject* ConvertSelectionCmd::Picture(const std::vector<DrawObject*>& objects, KendrelDoc* document)
{
    CRect box;
    for (DrawObject* o : objects) {
        const CRect bounds = o->GetSpreadBounds().Normalized();
        if (box.IsRectEmpty())
            box = bounds;
        else
            box |= bounds;
    }
    const auto pixels = [](int32_t length) {
        return static_cast<int32_t>((int64_t(length) * kDpi + kUnitsPerInch - 1) / kUnitsPerInch);
    };
    const int32_t width = pixels(box.Width()), height = pixels(box.Height());
    OrvelGDI::CLtBitmap bitmap;
    if (box.IsRectEmpty() || width < 1 || height < 1 || !bitmap.Create(width, height, 32))
        return nullptr;
    {
        OrvelGDI::CAlphaBitmapRC rc(bitmap);
        rc.SetDrawMode(2);
        rc.SetViewTransform(O2DLtGeneral(box, CRect(0, 0, width, height)));
        // Each object where it stands on the spread, in stacking order.
        for (DrawObject* o : objects) {
            rc.PushWorldTransform(o->GetTotalTransform());
            o->Render(rc);
            rc.PopWorldTransform();
        }
        rc.Flush();
    }
    OrvelGDI::CGDIResourceManager* resources = document ? document->GetResourceTable() : nullptr;
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource(resources));
    if (!resource->CreateFromBitmap(bitmap))
        return nullptr;
    if (resources)
        resources->AddResource(resource.get());
    auto* picture = new BitmapObject(resource.get());
    // Placed in the first object's parent, which may lie under a transform.
    CRect place = box;
    if (DrawObject* parent = objects.front()->GetDrawParent(); parent && !parent->IsSpreadOrLayer())
        place = parent->GetTotalTransform().GetInverse().Applied(box).Normalized();
    picture->InitialiseInRect(place);
    return picture;
}
