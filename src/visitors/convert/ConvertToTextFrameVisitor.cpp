#include "visitors/convert/ConvertToTextFrameVisitor.h"

#include "document/core/KendrelDoc.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/ShapeSupport.h"
#include "objects/text/CurveFrame.h"
#include "objects/text/ShapedFrame.h"
#include "objects/text/StoryRootScope.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CVectorRC.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/story/CRoot.h"

#include <memory>

namespace {

// The frame's place: its own box offset, then the object's local transform.
void PlaceLike(Frame& frame, const DrawObject& source)
{
    O2DLtGeneral place = frame.GetLocalTransform();
    place.Combine(source.GetLocalTransform());
    frame.SetTransform(place);
}

void CopyEffects(DrawObject& source, DrawObject& target)
{
    if (CLayerEffects* effects = source.GetLayerEffects(false))
        if (CLayerEffects* copy = target.EditLayerEffects(true))
            *copy = *effects;
}

} // namespace

ConvertToTextFrameVisitor::ConvertToTextFrameVisitor(KendrelDoc* document)
    : Visitor(0, true), m_document(document), m_result(document)
{
}

ConvertToTextFrameVisitor::~ConvertToTextFrameVisitor()
{
    for (DrawObject* object : m_owned)
        delete object;
}

std::vector<DrawObject*> ConvertToTextFrameVisitor::TakeResult()
{
    m_result.Clear();
    return std::exchange(m_owned, {});
}

void ConvertToTextFrameVisitor::Add(Frame* frame)
{
    m_owned.push_back(frame);
    m_result.Add(frame);
}

void ConvertToTextFrameVisitor::TakeLookOf(DrawObject& source, Frame& frame) const
{
    frame.ApplyDefaultAttributes(m_document->GetDocSettings());
    frame.SetPolyFillMode(source.GetPolyFillMode());
    if (const OrvelGDI::CFill* fill = source.GetBrushFill())
        frame.SetBrushFill(*fill);
    if (const OrvelGDI::CFill* fill = source.GetBrushTransparency())
        frame.SetBrushTransparency(*fill);
    if (const OrvelGDI::CFill* fill = source.GetPenFill())
        frame.SetPenFill(*fill);
    if (const OrvelGDI::CFill* fill = source.GetPenTransparency())
        frame.SetPenTransparency(*fill);
    if (const OrvelGDI::CLineStyle* style = source.GetLineStyle())
        frame.SetLineStyle(*style);
}

// The object's effects go to every frame made of it; the text flows anew.
void ConvertToTextFrameVisitor::Finish(DrawObject& source, size_t firstMade)
{
    for (size_t i = firstMade; i < m_owned.size(); ++i)
        CopyEffects(source, *m_owned[i]);
    if (Story::CRoot* root = m_document->GetStoryRoot())
        root->FullUpdate();
}

int ConvertToTextFrameVisitor::VisitQuickShape(Visited<QuickShape> shape)
{
    if (!shape || !m_document)
        return WALK_SKIP_CHILDREN;
    StoryRootScope scope(m_document->GetStoryRoot());
    auto frame = std::make_unique<ShapedFrame>();
    TakeLookOf(*shape, *frame);
    // The frame keeps its line inside the rectangle it is given: the shape's
    // own box grown by half the line comes out as that box.
    CRect box(CPoint(0, 0), shape->GetObjectSize());
    const int32_t halfLine = ShapeSupport::LineWidth(*frame) / 2;
    box.InflateRect(halfLine, halfLine);
    frame->InitialiseInRect(box);
    frame->GetOrCreateLayout(nullptr);
    PlaceLike(*frame, *shape);
    frame->SetShape(shape->GetShapeType(), shape->GetQuickShape().Clone());
    const size_t firstMade = m_owned.size();
    Add(frame.release());
    Finish(*shape, firstMade);
    return WALK_CONTINUE;
}

void ConvertToTextFrameVisitor::MakeCurveFrame(DrawObject& source, const O2DPolyCurve& curve)
{
    StoryRootScope scope(m_document->GetStoryRoot());
    auto frame = std::make_unique<CurveFrame>();
    frame->GetOrCreateLayout(nullptr);
    TakeLookOf(source, *frame);
    frame->SetCurve(&curve, false);
    PlaceLike(*frame, source);
    const size_t firstMade = m_owned.size();
    Add(frame.release());
    Finish(source, firstMade);
}

int ConvertToTextFrameVisitor::VisitPolyCurveObject(Visited<PolyCurveObject> curve)
{
    if (!curve || !m_document)
        return WALK_SKIP_CHILDREN;
    if (!curve->GetCurve().IsEmpty() && curve->GetCurve().IsClosed())
        MakeCurveFrame(*curve, curve->GetCurve());
    return WALK_CONTINUE;
}

// One frame per drawn curve, each with the curve's own fill and line, the
// frames of one object flowing into one another.
int ConvertToTextFrameVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (!object || !m_document)
        return WALK_SKIP_CHILDREN;
    OrvelGDI::CVectorRC rc;
    object->DrawShape(rc);
    StoryRootScope scope(m_document->GetStoryRoot());
    FrameLayout* flow = nullptr;
    const size_t firstMade = m_owned.size();
    for (const OrvelGDI::CVectorRC::Record& record : rc.GetRecords()) {
        if (record.curve.IsEmpty())
            continue;
        auto frame = std::make_unique<CurveFrame>();
        FrameLayout* layout = frame->GetOrCreateLayout(flow);
        if (!flow)
            flow = layout;
        frame->ApplyDefaultAttributes(m_document->GetDocSettings());
        frame->SetPolyFillMode(object->GetPolyFillMode());
        if (record.brush) {
            frame->SetBrushFill(record.brush->GetFill());
            if (const OrvelGDI::CFill* transparency = record.brush->GetTransparency())
                frame->SetBrushTransparency(*transparency);
        }
        if (record.pen) {
            frame->SetPenFill(record.pen->GetPaint().GetFill());
            if (const OrvelGDI::CFill* transparency = record.pen->GetPaint().GetTransparency())
                frame->SetPenTransparency(*transparency);
            frame->SetLineStyle(record.pen->GetLineStyle());
        }
        frame->SetCurve(&record.curve, false);
        PlaceLike(*frame, *object);
        Add(frame.release());
    }
    if (m_owned.size() > firstMade)
        Finish(*object, firstMade);
    return WALK_CONTINUE;
}
