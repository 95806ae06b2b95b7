#pragma once
// The end of a placement: the pending object takes its rectangle on the
// spread, receives an HTML id when it has none, and goes into the layer by
// one undoable insert, named after the command that offered it.
#include "platform/geometry/CRect.h"

#include <memory>
#include <string>

class DrawObject;
class KendrelDoc;
class Layer;

namespace PlacementInsert {

// The document owns the object afterwards; it is answered (null, with the
// object deleted, when it cannot take a rectangle or has no layer).
DrawObject* Place(KendrelDoc* document, Layer* layer, std::unique_ptr<DrawObject> object, const CRect& rect,
                  const std::wstring& commandName = {});

} // namespace PlacementInsert
