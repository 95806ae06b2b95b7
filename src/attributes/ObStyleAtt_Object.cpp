#include "attributes/ObStyleAtt_Object.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(ObStyleAtt_Object, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

void ObStyleAtt_Object::Serialize(CArchive& ar)
{
    int schema = kObjectSchema;
    OCFF::SerializeSchema(ar, schema);
    ObStyleAtt::Serialize(ar);
}
