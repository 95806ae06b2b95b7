#include "web/objects/video/RegisterVideoClasses.h"

#include "web/objects/video/VideoObject.h"

void RegisterVideoClasses()
{
    AfxClassInit(RUNTIME_CLASS(VideoObject));
}
