#pragma once
// Registration, small resources of each kind, and golden-picture comparison
// for the picture class tests.
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/MetafileResource.h"
#include "platform/graphics/OMetaFileResource.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "web/export/resources/AnimatedGIFResource.h"
#include "web/export/resources/EPSResource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class CObject;

void RegisterPictureTestClasses();

// An embedded PNG: four quadrants, red, green, blue and white, 2 x 2 pixels each.
Kernel::CPtr<OrvelGDI::BitmapResource> QuadrantBitmap();
// A metafile resource from tests/data/pictures.
Kernel::CPtr<OrvelGDI::MetafileResource> MetafileFrom(const char* fileName);
// A red square over a blue line, 2000 x 1500 units; and a resource holding it.
OrvelGDI::OMetaFile SmallPicture();
Kernel::CPtr<OrvelGDI::OMetaFileResource> SmallOMetaFile();
// An embedded EPS of 40 x 20 points.
Kernel::CPtr<EPSResource> SmallEPS();
// An embedded one-frame GIF of 6 x 4 pixels.
Kernel::CPtr<AnimatedGIFResource> SmallGIF();

// Writes the object with its class and reads it back.
std::unique_ptr<CObject> ArchiveRoundTrip(const CObject& object);

