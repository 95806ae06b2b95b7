#pragma once
// What a spread needs of a text frame to make its text flow around other
// objects: the frame implements it beside being a page object.
#include "platform/geometry/O2DLtGeneral.h"

class DrawObject;

class IWrapFrame {
public:
    virtual ~IWrapFrame() = default;

    // The frame's "TextWrap" setting: off, its text ignores other objects.
    virtual bool IsTextWrapOn() const = 0;
    // Non-zero when the frame continues another frame's text.
    virtual int GetContinuedFrameType() const = 0;
    virtual void ClearWrapShapes() = 0;
    // The shape's wrap outline, moved by the translation when given.
    virtual void AddWrapShape(DrawObject* shape, const O2DLtGeneral* translation) = 0;
    // Composes the frame's text again around its shapes.
    virtual void Reflow() = 0;
};
