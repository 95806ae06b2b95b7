#include "PropTestClasses.h"

VT_IMPLEMENT_SERIAL(PtShape, CObject, VERSIONABLE_SCHEMA | 10)

int PtShape::s_live = 0;

VT_IMPLEMENT_SERIAL(PtResource, CObject, VERSIONABLE_SCHEMA | 10)
int PtResource::s_live = 0;

bool PtResource::GetProperties(IClassProperty* node) const
{
    node->AddAttribute(L"Data", CVariant(data));
    return true;
}

bool PtResource::SetProperties(IClassProperty* node)
{
    data = node->GetAttributeStr(L"Data");
    return data != L"broken";
}

bool PtShape::GetProperties(IClassProperty* node) const
{
    node->AddAttribute(L"Width", CVariant(int32_t(width)));
    node->AddAttribute(L"Label", CVariant(label));
    if (child)
        node->AddProperty(L"Child")->WriteObject(child->GetOutputRuntimeClassName(), child);
    if (link)
        node->AddProperty(L"Link")->WriteObject(link->GetOutputRuntimeClassName(), link);
    return true;
}

bool PtShape::SetProperties(IClassProperty* node)
{
    CVariant v;
    if (node->GetAttribute(L"Width", v))
        width = v.ToInt();
    label = node->GetAttributeStr(L"Label");
    if (node->GetAttributeStr(L"Fail") == L"yes")
        return false;
    int error = 0;
    if (IClassProperty* c = node->GetChild(L"Child")) {
        IPropHandler* h = nullptr;
        if (!c->ReadObject(h, nullptr, error)) {
            c->OnReadFailed(error, h);
            return false;
        }
        child = dynamic_cast<PtShape*>(h);
    }
    if (IClassProperty* c = node->GetChild(L"Link")) {
        IPropHandler* h = nullptr;
        if (!c->ReadObject(h, nullptr, error)) {
            c->OnReadFailed(error, h);
            return false;
        }
        link = dynamic_cast<PtShape*>(h);
    }
    return true;
}

void RegisterPropTestClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(PtShape));
    CRuntimeClass::Register(RUNTIME_CLASS(PtResource));
}
