#pragma once
// What the document's picture fills and picture transparencies share: the
// picture of their bitmap resource at a depth the fills draw from, and the
// resource in both stored forms.
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/kernel/CRefCount.h"

#include <memory>

class CArchive;
class IClassProperty;
namespace OrvelGDI {
class CLtBitmap;
}

namespace FillPicture {

// The resource's full picture (its first level made current): 8 and 32 bits
// kept, lower depths as 8, the rest as 24; null without a picture.
std::shared_ptr<const OrvelGDI::CLtBitmap> PictureOf(OrvelGDI::BitmapResource* resource);
// Stores the resource, or answers the one read (null when none was stored).
Kernel::CPtr<OrvelGDI::BitmapResource> Serialize(CArchive& ar, OrvelGDI::BitmapResource* resource);
// The "BitmapResource" entry; reading answers null when there is none.
void Write(IClassProperty* node, OrvelGDI::BitmapResource* resource);
Kernel::CPtr<OrvelGDI::BitmapResource> Read(IClassProperty* node);
// The same resource or equal ones (the pixels may decode differently).
bool SameResource(const OrvelGDI::BitmapResource* a, const OrvelGDI::BitmapResource* b);

} // namespace FillPicture
