#include "platform/common/props/OCBinaryProperty.h"

#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/IMarshall.h"
#include "platform/common/props/IPropSession.h"
#include "platform/kernel/CVariant.h"

namespace {

IMarshall* MarshallOf(IClassProperty* node)
{
    IPropSession* session = node->GetSession();
    return session ? session->GetMarshall() : nullptr;
}

} // namespace

void WriteBinaryProperty(IClassProperty* node, std::wstring_view idKey, std::wstring_view key, std::string_view bytes)
{
    if (IMarshall* marshall = MarshallOf(node)) {
        const long id = marshall->StoreBinary(bytes);
        if (id >= 0) {
            node->AddAttribute(idKey, CVariant(int64_t(id)));
            return;
        }
    }
    node->AddAttribute(key, CVariant::FromBytes(std::string(bytes)));
}

bool ReadBinaryProperty(IClassProperty* node, std::wstring_view idKey, std::wstring_view key, std::string& bytes)
{
    CVariant v;
    if (node->GetAttribute(idKey, v)) {
        IMarshall* marshall = MarshallOf(node);
        return marshall && marshall->LoadBinary(long(v.ToInt64()), bytes);
    }
    if (node->GetAttribute(key, v) && v.GetBytes()) {
        bytes = *v.GetBytes();
        return true;
    }
    return false;
}
