#include "objects/web/AnimatedGIFSink.h"

#include "objects/pictures/BitmapObject.h"

#include <memory>

IPropHandler* AnimatedGIFSink::Replace(IClassProperty* node)
{
    if (!node)
        return nullptr;
    auto picture = std::make_unique<BitmapObject>();
    if (picture->SetPropertiesFromAnimatedGIF(node))
        return picture.release();
    return ReplaceWebObjectSink::Replace(node);
}
