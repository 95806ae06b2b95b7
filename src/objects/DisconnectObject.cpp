#include "objects/DisconnectObject.h"

#include "objects/DrawObject.h"

std::unique_ptr<TreeConnection> DisconnectObject(DrawObject& object,
                                                 const std::function<std::unique_ptr<TreeConnection>()>& unlink)
{
    DrawObject* parent = object.GetDrawParent();
    if (parent)
        parent->OnChildRemoving(&object);
    std::unique_ptr<TreeConnection> record = unlink();
    object.OnChildRemoved(&object);
    if (parent)
        parent->OnChildRemoved(&object);
    return record;
}
