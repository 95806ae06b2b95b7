#include "platform/common/config/OCObjectClone.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/CObject.h"

std::unique_ptr<CObject> OCCloneObject(const CObject& object, const std::function<void(CArchive&)>& prepare)
{
    if (!object.IsSerializable())
        return nullptr;
    try {
        CMemFile stored;
        {
            CArchive ar(&stored, CArchive::store);
            if (prepare)
                prepare(ar);
            ar.WriteObject(&object);
            ar.Close();
        }
        CMemFile loaded(stored.Detach());
        CArchive ar(&loaded, CArchive::load);
        if (prepare)
            prepare(ar);
        return std::unique_ptr<CObject>(ar.ReadNewObject(object.GetRuntimeClass()));
    } catch (const CException&) {
        return nullptr;
    }
}
