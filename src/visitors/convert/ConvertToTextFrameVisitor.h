#pragma once
// "Convert to Frame": the text frames that take the place of one visited
// object. A QuickShape becomes a shaped frame of the same shape; a closed
// curve a curve frame of that curve; anything else one curve frame per
// curve its shape draws, each with that curve's own fill and line, the
// frames of one object joined into one text flow. Each frame takes the
// document's default attributes, then the object's look, place and layer
// effects. The command accepts it on each selected object (no tree walk)
// and puts the first result in the object's place.
#include "document/Selection.h"
#include "visitors/Visitor.h"

class CurveFrame;
class Frame;
class O2DPolyCurve;

class ConvertToTextFrameVisitor : public Visitor {
public:
    explicit ConvertToTextFrameVisitor(KendrelDoc* document);
    ~ConvertToTextFrameVisitor() override;

    // The frames made, not yet in the document; the caller takes them.
    Selection& GetResult() { return m_result; }
    // Hands the made frames over (deleting whatever the caller does not
    // take is then the caller's care); the result is empty afterwards.
    std::vector<DrawObject*> TakeResult();

    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitQuickShape(Visited<QuickShape> shape) override;
    int VisitPolyCurveObject(Visited<PolyCurveObject> curve) override;

private:
    // The look shared by every frame made of the object; null brush or pen
    // parts are left as the defaults gave them.
    void TakeLookOf(DrawObject& source, Frame& frame) const;
    void MakeCurveFrame(DrawObject& source, const O2DPolyCurve& curve);
    void Finish(DrawObject& source, size_t firstMade);
    void Add(Frame* frame);

    KendrelDoc* m_document;
    Selection m_result;
    std::vector<DrawObject*> m_owned; // made and not yet taken
};
