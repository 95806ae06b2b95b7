#include "web/export/engine/RegisterExportClasses.h"

#include "document/RegisterDocumentClasses.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/tables/RegisterTableObjectClasses.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "platform/geometry/O2DRegisterClasses.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/raster/CFilterParams.h"
#include "text/RegisterTextClasses.h"
#include "web/export/resources/FileResource.h"
#include "web/site/files/RegisterSiteFileClasses.h"

void RegisterExportClasses()
{
    static const bool done = [] {
        O2DRegisterClasses();
        OrvelGDI::RegisterGraphicsClasses();
        OrvelGDI::DocResource::RegisterClasses();
        CFilterParams::RegisterClasses();
        RegisterResourceClasses();
        RegisterObjectClasses();
        RegisterPictureClasses();
        RegisterShapeClasses();
        RegisterTextClasses();
        RegisterTextObjectClasses();
        RegisterTableObjectClasses();
        RegisterDocumentClasses();
        RegisterSiteFileClasses();
        return true;
    }();
    (void)done;
}
