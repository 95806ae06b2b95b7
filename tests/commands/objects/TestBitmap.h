#pragma once
// A blank bitmap resource of the given size for picture tests.
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <gtest/gtest.h>

namespace vt::test {

inline Kernel::CPtr<OrvelGDI::BitmapResource> Bitmap(int width, int height)
{
    OrvelGDI::CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(width, height, 24, OrvelGDI::CLtBitmap::kOrderRGB));
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    EXPECT_TRUE(resource->CreateFromBitmap(bitmap));
    return resource;
}

} // namespace vt::test
