#include "objects/DrawObject.h"
#include "objects/ObjectPosition.h"

std::unique_ptr<ObjectPosition> DrawObject::CreatePosition(bool withAppearance)
{
    return std::make_unique<ObjectPosition>(this, withAppearance);
}
