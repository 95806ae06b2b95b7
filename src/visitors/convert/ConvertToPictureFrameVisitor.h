#pragma once
// "Convert to Picture Frame": the empty picture frame that takes the place
// of the visited objects. Each visited object's outline, in its parent's
// coordinates, joins one merged outline: parts whose boxes overlap are
// united, the others stay separate contours. BuildPictureFrame makes a frame
// clipped to that outline, placed and lined like the first object visited,
// with its layer effects and no fill. The command accepts it on each
// selected object (no tree walk).
#include "document/Selection.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "visitors/Visitor.h"

#include <memory>
#include <vector>

class ConvertToPictureFrameVisitor : public Visitor {
public:
    explicit ConvertToPictureFrameVisitor(KendrelDoc* document);
    ~ConvertToPictureFrameVisitor() override;

    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitQuickShape(Visited<QuickShape> shape) override;
    int VisitPolyCurveObject(Visited<PolyCurveObject> curve) override;

    // The frame made, not in the document, in the result selection; the
    // result is empty when nothing visited drew an outline.
    Selection& BuildPictureFrame();
    // Hands the frame over; null when none was built.
    std::unique_ptr<DrawObject> TakeResult();

    const O2DPolyCurve& GetMergedOutline() const { return m_merged; }

private:
    void Merge(O2DPolyCurve curve, const DrawObject& object);

    KendrelDoc* m_document;
    std::vector<DrawObject*> m_sources;
    Selection m_result;
    O2DPolyCurve m_merged;
    std::unique_ptr<DrawObject> m_made;
};
