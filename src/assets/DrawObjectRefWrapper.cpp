#include "assets/DrawObjectRefWrapper.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/DrawObject.h"
#include "platform/classlib/CArchive.h"

VT_IMPLEMENT_SERIAL(DrawObjectRefWrapper, CObject, VERSIONABLE_SCHEMA | 10)

namespace {
const wchar_t kDrawObject[] = L"DrawObject";
}

DrawObjectRefWrapper::DrawObjectRefWrapper() = default;

DrawObjectRefWrapper::DrawObjectRefWrapper(DrawObject* object) : m_object(object) {}

DrawObjectRefWrapper::~DrawObjectRefWrapper() = default;

void DrawObjectRefWrapper::SetObject(DrawObject* object)
{
    if (object != m_object.get())
        m_object.reset(object);
}

void DrawObjectRefWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteObject(m_object.get());
        return;
    }
    SetObject(static_cast<DrawObject*>(ar.ReadNewObject(RUNTIME_CLASS(DrawObject))));
}

bool DrawObjectRefWrapper::GetProperties(IClassProperty* node) const
{
    Kernel::CRefCount::GetProperties(node);
    WritePropertyObject(node, kDrawObject, m_object.get());
    return true;
}

bool DrawObjectRefWrapper::SetProperties(IClassProperty* node)
{
    Kernel::CRefCount::SetProperties(node);
    DrawObject* read = nullptr;
    int error = 0;
    if (ReadPropertyObject(node, kDrawObject, read, nullptr, error))
        SetObject(read);
    return true;
}
