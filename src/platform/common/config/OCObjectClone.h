#pragma once
// Deep copy of a serialisable object through an in-memory object archive.
// `prepare` runs on both archives before the object, so that objects the copy
// refers to (the owning document) are mapped rather than copied.

#include <functional>
#include <memory>

class CArchive;
class CObject;

// Null when the class is not serialisable, not registered, or its record does
// not read back.
std::unique_ptr<CObject> OCCloneObject(const CObject& object,
                                       const std::function<void(CArchive&)>& prepare = {});
