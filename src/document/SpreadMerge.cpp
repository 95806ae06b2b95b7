#include "document/Spread.h"

namespace {

// The merge classes belong to the data-merge objects, above this library:
// they are known here by their registered names only.
bool IsKindOfClass(const CObject* object, const char* className)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName(className);
    return cls && object->IsKindOf(cls);
}

// The page content below the object, in drawing order, each object before its children.
template <class F>
bool WalkContent(DrawObject& object, F&& visit)
{
    for (Tree* child = object.GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* drawObject = dynamic_cast<DrawObject*>(child))
            if (!visit(*drawObject) || !WalkContent(*drawObject, visit))
                return false;
    return true;
}

} // namespace

DrawObject* Spread::FindMergeArea()
{
    if (IsKindOfClass(this, "MergeArea"))
        return nullptr;
    DrawObject* found = nullptr;
    WalkContent(*this, [&](DrawObject& object) {
        if (IsKindOfClass(&object, "MergeArea"))
            found = &object;
        return found == nullptr;
    });
    return found;
}

void Spread::CollectMergeObjects(std::vector<DrawObject*>& objects)
{
    WalkContent(*this, [&](DrawObject& object) {
        if (IsKindOfClass(&object, "MergeArea") || IsKindOfClass(&object, "MergeHTMLFragment"))
            objects.push_back(&object);
        return true;
    });
}
