#pragma once
// Walks an object tree for text wrap: the objects whose outline text must
// flow around (a wrap style other than none, not inline in text) and the
// text frames, in the order met. A frame that continues another frame's
// text is only a frame, never a shape.
#include <vector>

class DrawObject;
class IWrapFrame;

class WrapShapeVisitor {
public:
    // The object and everything below it.
    void Walk(DrawObject& root);

    const std::vector<DrawObject*>& GetWrapShapes() const { return m_shapes; }
    const std::vector<IWrapFrame*>& GetFrames() const { return m_frames; }
    const std::vector<DrawObject*>& GetFrameObjects() const { return m_frameObjects; }

private:
    void Visit(DrawObject& object);

    std::vector<DrawObject*> m_shapes;
    std::vector<IWrapFrame*> m_frames;
    std::vector<DrawObject*> m_frameObjects;
};
