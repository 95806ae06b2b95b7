#include "tools/text/TextPlacement.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/TreeConnection.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/PathTextObject.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"

#include <cstdlib>

namespace {

Story::CGlyphAttsDelta SizeDelta(int32_t pointSize)
{
    Story::CGlyphAttsDelta delta;
    // The engine's sizes are hundredths of a point; a point is 1000 units.
    delta.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(pointSize / 10)));
    return delta;
}

void ApplyPathTextSize(PathTextObject& text, int32_t pointSize)
{
    if (pointSize <= 0)
        return;
    const Story::CGlyphAttsDelta delta = SizeDelta(pointSize);
    for (const auto& curve : text.GetCurves())
        if (Story::CStory* story = curve->GetStory()) {
            story->ApplyDelta(0, story->GetLength(), delta);
            curve->Compose();
        }
}

void Insert(KendrelDoc* document, Layer* layer, DrawObject* object, DrawObject* replaced)
{
    CmdTransaction transaction;
    transaction.Open(document);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(object, layer)));
    if (replaced) {
        Selection gone(document, replaced);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), gone);
    }
    transaction.Close();
}

PathTextObject* FromCurve(KendrelDoc* document, Layer* layer, O2DCurve curve)
{
    // The path starts at (0, 0); the object's transform puts it back.
    const CRect box = curve.GetBBox();
    curve.Transform(O2DLtTranslate(-box.left, -box.top));
    O2DPolyCurve path;
    path.Add(std::move(curve));
    auto* text = new PathTextObject(path);
    text->Transform(O2DLtTranslate(box.left, box.top));
    text->ApplyDefaultAttributes(document->GetDocSettings());
    Insert(document, layer, text, nullptr);
    return text;
}

} // namespace

namespace TextPlacement {

int32_t PointSizeOfDrag(const CRect& dragOnSpread, bool dragEmpty)
{
    return dragEmpty ? 0 : std::abs(dragOnSpread.Height());
}

std::wstring PlacedAtStatus(const std::wstring& tool, const CRect& dragOnSpread)
{
    return tool + L":: Placed at " + std::to_wstring(std::abs(dragOnSpread.Height()) / 1000) + L"pt";
}

ArtTextObject* MakeArtText(KendrelDoc* document, Layer* layer, const CRect& rect, int32_t pointSize)
{
    if (!document || !layer)
        return nullptr;
    auto* text = new ArtTextObject();
    text->InitialiseInRect(rect);
    text->CreateStory(document->GetStoryRoot());
    text->ApplyDefaultAttributes(document->GetDocSettings());
    if (pointSize > 0)
        text->ApplyGlyphDelta(SizeDelta(pointSize));
    Insert(document, layer, text, nullptr);
    return text;
}

PathTextObject* MakePathText(KendrelDoc* document, Layer* layer, DrawObject* source, const CPoint* start,
                             int32_t pointSize, bool keepSource)
{
    if (!document || !layer || !source || !PathTextObject::CanFitTextToPath(source))
        return nullptr;
    auto* text = new PathTextObject();
    text->Init(source, start);
    if (!text->GetPath()) {
        delete text;
        return nullptr;
    }
    text->ApplyDefaultAttributes(document->GetDocSettings());
    ApplyPathTextSize(*text, pointSize);
    Insert(document, layer, text, keepSource ? nullptr : source);
    return text;
}

PathTextObject* MakeLinePathText(KendrelDoc* document, Layer* layer, CPoint start, CPoint end)
{
    if (!document || !layer || start == end)
        return nullptr;
    O2DCurve curve;
    curve.StartCurve(start);
    curve.AddLine(end);
    return FromCurve(document, layer, std::move(curve));
}

PathTextObject* MakeStrokePathText(KendrelDoc* document, Layer* layer, std::vector<CPoint> points,
                                   int32_t closeDistance)
{
    if (!document || !layer || points.size() < 2)
        return nullptr;
    bool distinct = false;
    for (const CPoint& p : points)
        distinct = distinct || p != points.front();
    if (!distinct)
        return nullptr;
    const CPoint first = points.front(), last = points.back();
    const bool closed = std::abs(last.x - first.x) <= closeDistance && std::abs(last.y - first.y) <= closeDistance;
    if (closed)
        points.back() = first;
    O2DCurve curve;
    curve.StartCurve(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        curve.AddLine(points[i]);
    if (closed)
        curve.AddClose();
    return FromCurve(document, layer, std::move(curve));
}

} // namespace TextPlacement
