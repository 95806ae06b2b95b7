#include "commands/objects/ConvertToDecorationCmd.h"

#include "document/core/KendrelDoc.h"
#include "objects/AlphaThresholdOp.h"
#include "objects/PictureObject.h"
#include "objects/decoration/DecorationObject.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/geometry/O2DQuickShape.h"
#include "platform/geometry/O2DQuickShapesLibrary.h"
#include "platform/graphics/pictures/CGDIResourceManager.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/VADBitmapResource.h"
#include "platform/tracer/TracerEngine.h"
#include "visitors/convert/ConvertToPictureFrameVisitor.h"

#include <algorithm>

namespace {

// A picture frame in the object's place, its outline given in the object's
// own coordinates.
std::unique_ptr<PictureObject> NewFrame(const DrawObject& object, const O2DPolyCurve& outline)
{
    auto frame = std::make_unique<PictureObject>();
    frame->SetIsFrameObject(true);
    frame->SetScaleToFitMax(true);
    frame->SetFrameAlignment(4);
    frame->SetTransform(object.GetLocalTransform());
    frame->SetClipArea(outline, true);
    frame->InvalidateBounds();
    return frame;
}

// The object drawn alone at the frame resolution, over its own box.
Kernel::CPtr<OrvelGDI::CLtBitmap> Drawing(DrawObject& object)
{
    const int dpi = object.GetDpi();
    object.SetDpi(ConvertToDecorationCmd::kDpi);
    Kernel::CPtr<OrvelGDI::CLtBitmap> bitmap = object.GetObjectBitmap();
    object.SetDpi(dpi);
    return bitmap;
}

// The drawing's holes (in its pixels): the first outer contour goes and
// what is left is turned to run as an outline does. Empty without a hole.
O2DPolyCurve Holes(const OrvelGDI::CLtBitmap& drawing)
{
    O2DPolyCurve traced;
    // Opaque pixels black, the rest white: the tracer follows the dark ones.
    OrvelGDI::CLtBitmap mask;
    TracerEngine tracer;
    if (!mask.Create(drawing.GetWidth(), drawing.GetHeight(), 24) ||
        !ApplyAlphaThresholdOp(mask, drawing, AlphaThresholdOp{}, true) || !tracer.Initialise(mask) ||
        !tracer.QuickTrace(traced))
        return {};
    std::vector<int> directions, depths;
    O2DPolyPolygon flat;
    for (size_t i = 0; i < traced.GetSize(); ++i) {
        O2DPolyCurve one;
        one.Add(traced.GetAt(i));
        one.ExpandAdaptive(flat, 1);
    }
    flat.GetDirectionsAndDepths(directions, depths);
    for (size_t i = 0; i < depths.size() && i < traced.GetSize(); ++i)
        if (depths[i] == 0) {
            traced.RemoveAt(i);
            break;
        }
    traced.Reverse();
    return traced;
}

} // namespace

std::vector<std::unique_ptr<DrawObject>> ConvertToDecorationCmd::Convert(DrawObject& object, KendrelDoc* document)
{
    std::unique_ptr<DrawObject> made;
    if (object.GetDecoration())
        made = KeepDecoration(object);
    else if (object.IsFrameObject())
        made = object.Clone(false);
    else if (!(made = BorderFromDrawing(object, document)))
        made = EmptyFrame(object, document);
    std::vector<std::unique_ptr<DrawObject>> all;
    if (made)
        all.push_back(std::move(made));
    return all;
}

std::unique_ptr<DrawObject> ConvertToDecorationCmd::KeepDecoration(DrawObject& object)
{
    O2DPolyCurve outline = object.GetClipArea();
    if (!outline.HasPoints())
        if (std::unique_ptr<O2DQuickShape> shape = O2DQuickShapesLibrary::Instance().CreateQuickShape(0))
            shape->GetOutline(outline, object.GetBaseBBox(true));
    std::unique_ptr<PictureObject> frame = NewFrame(object, outline);
    frame->SetDecoration(object.GetDecoration());
    return frame;
}

std::unique_ptr<DrawObject> ConvertToDecorationCmd::BorderFromDrawing(DrawObject& object, KendrelDoc* document)
{
    const CRect box = object.GetBaseBBox(true);
    Kernel::CPtr<OrvelGDI::CLtBitmap> drawing = box.IsRectEmpty() ? nullptr : Drawing(object);
    if (!drawing)
        return nullptr;
    O2DPolyCurve holes = Holes(*drawing);
    if (!holes.HasPoints())
        return nullptr;
    // The border art keeps the drawing outside the hole: its edges are the
    // distances from the picture's sides to the hole, at least a pixel.
    const CRect inner = holes.GetBBox().Normalized();
    const int left = std::max<int>(1, inner.left);
    const int top = std::max<int>(1, inner.top);
    const int right = std::max<int>(1, drawing->GetWidth() - inner.right);
    const int bottom = std::max<int>(1, drawing->GetHeight() - inner.bottom);
    Kernel::CPtr<OrvelGDI::VADBitmapResource> art(new OrvelGDI::VADBitmapResource(
        document ? document->GetResourceTable() : nullptr));
    if (!art->CreateFromBitmap(*drawing, left, right, top, bottom))
        return nullptr;
    if (OrvelGDI::CGDIResourceManager* resources = document ? document->GetResourceTable() : nullptr)
        resources->AddResource(art.get());
    holes.Transform(O2DLtGeneral(CRect(0, 0, drawing->GetWidth(), drawing->GetHeight()), box));
    std::unique_ptr<PictureObject> frame = NewFrame(object, holes);
    DecorationObject decoration(art.get());
    decoration.SetBorderFlags(kBorderFlags);
    decoration.SetWeight(kBorderWeight);
    decoration.SetDisplayName(L"Unnamed");
    frame->SetDecoration(&decoration);
    return frame;
}

std::unique_ptr<DrawObject> ConvertToDecorationCmd::EmptyFrame(DrawObject& object, KendrelDoc* document)
{
    ConvertToPictureFrameVisitor visitor(document);
    object.Accept(&visitor);
    visitor.BuildPictureFrame();
    std::unique_ptr<DrawObject> frame = visitor.TakeResult();
    if (frame) {
        frame->SetScaleToFitMax(true);
        frame->SetFrameAlignment(4);
    }
    return frame;
}
