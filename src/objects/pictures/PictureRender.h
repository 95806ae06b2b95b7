#pragma once
// Drawing of the vector picture kinds: the shape (fill, content, line) and
// then the frame hints over it, unless layer effects drew the object; then
// the children and the tab-order badge.
namespace OrvelGDI {
class CRenderContext;
}
class PictureObject;

int RenderContentThenHints(PictureObject& picture, OrvelGDI::CRenderContext& rc);
