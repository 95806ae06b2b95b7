#include "platform/classlib/OCFF.h"

namespace OCFF {

int SerializeSchema(CArchive& ar, int& schema)
{
    if (ar.IsStoring()) {
        ar << static_cast<int32_t>(schema);
    } else {
        int32_t stored = 0;
        ar >> stored;
        schema = stored;
    }
    return schema;
}

int SerializeSchemaUpTo(CArchive& ar, int current)
{
    int schema = current;
    SerializeSchema(ar, schema);
    if (schema < 0 || schema > current)
        ar.ThrowArchive(CArchiveException::badSchema);
    return schema;
}

void Serialize(CArchive& ar, std::wstring& text)
{
    if (ar.IsStoring())
        ar << text;
    else
        ar >> text;
}

void Serialize(CArchive& ar, CTime& time)
{
    if (ar.IsStoring())
        ar << time;
    else
        ar >> time;
}

void SerializeBlob(CArchive& ar, std::string& bytes)
{
    if (ar.IsStoring())
        ar.WriteBlob(bytes);
    else
        ar.ReadBlob(bytes);
}

} // namespace OCFF
