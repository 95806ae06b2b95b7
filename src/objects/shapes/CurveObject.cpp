#include "objects/shapes/CurveObject.h"

#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(CurveObject, PolyCurveObject, VERSIONABLE_SCHEMA | 10)

void CurveObject::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    if (schema == kSchema) {
        // The whole poly-curve record, without a second schema word.
        DrawObject::Serialize(ar);
        if (ar.IsLoading())
            MutableCurve().DeleteAll();
        MutableCurve().Serialize(ar);
        bool fillOpen = GetFillOpenCurve();
        OCFF::SerializeAsBool(ar, fillOpen);
        if (ar.IsLoading()) {
            PolyCurveObject::SetFillOpenCurve(fillOpen);
            AfterLoad(false);
        }
        return;
    }
    SerializeSingleCurve(ar, schema);
}
