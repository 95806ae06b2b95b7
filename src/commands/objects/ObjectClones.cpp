#include "commands/objects/ObjectClones.h"

#include "document/Selection.h"
#include "objects/DrawObject.h"

namespace ObjectClones {

std::vector<std::unique_ptr<DrawObject>> Clone(const std::vector<DrawObject*>& objects, KendrelDoc* target)
{
    std::vector<std::unique_ptr<DrawObject>> copies;
    if (objects.empty())
        return copies;
    Selection source(objects.front() ? objects.front()->GetDocument() : nullptr);
    for (DrawObject* object : objects)
        source.Add(object, true);
    Selection cloned(target);
    if (source.CloneInto(cloned)) {
        for (int i = 0; i < cloned.GetCount(); ++i)
            copies.emplace_back(cloned.GetObjectAt(i));
        return copies;
    }
    for (DrawObject* object : objects) {
        std::unique_ptr<DrawObject> copy = object ? object->Clone(false) : nullptr;
        if (!copy)
            break;
        copies.push_back(std::move(copy));
    }
    return copies;
}

} // namespace ObjectClones
