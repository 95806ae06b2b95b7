#pragma once
// Drawing a web background: its colour and pictures over a rectangle, the
// page area's own colour, and the small preview of a page on a background
// that the background chooser shows.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"

namespace OrvelGDI {
class CRenderContext;
}
class WebBackgroundImageInfo;
class WebBackgroundInfo;

// The background colour (white without a background or colour; a white one
// is not painted in draw mode 1), then each picture in order, moved by the
// offset when one is given, until the cancel flag is set.
void DrawColour(OrvelGDI::CRenderContext& rc, const CRect& rect, const CPoint* offset,
                const WebBackgroundInfo* background, const bool* cancel = nullptr);
// The page colour alone when there is one, else DrawColour.
void DrawPageColour(OrvelGDI::CRenderContext& rc, const CRect& rect, const CPoint* offset,
                    const WebBackgroundInfo* background, const bool* cancel = nullptr);
// A 960-pixel-wide page with its margins on the background, fitted into
// four fifths of the rectangle's width, framed (and shadowed) in black.
void DrawWebBackground(OrvelGDI::CRenderContext& rc, const CRect& rect, const WebBackgroundInfo* background,
                       bool shadow);
// One picture at its place in the rectangle (clipped to it), once or
// repeated across, down or both.
void DrawBackgroundImage(OrvelGDI::CRenderContext& rc, const WebBackgroundImageInfo& image, const CRect& rect,
                         const CPoint* offset);
