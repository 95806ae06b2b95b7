#include "DrawTestObjects.h"

#include "objects/RegisterObjectClasses.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/RegisterGraphicsClasses.h"

VT_IMPLEMENT_SERIAL(Box, DrawObject, 1)
VT_IMPLEMENT_SERIAL(Group, DrawObject, 1)

void Box::RecalcBounds()
{
    CRect r(0, 0, GetObjectSize().cx, GetObjectSize().cy);
    GetScale().ApplyTo(r);
    SetPathBBox(r);
    SetBoxes(r, r, r);
}

void Box::ApplyScale(const O2DLtScale& s)
{
    DrawObject::ApplyScale(s);
    SetSize(CSize(static_cast<int32_t>(s.ApplyToX(GetObjectSize().cx)), static_cast<int32_t>(s.ApplyToY(GetObjectSize().cy))));
}

int Box::Render(OrvelGDI::CRenderContext& rc)
{
    DrawBoundsOutline(rc);
    return 0;
}

void RegisterDrawTestClasses()
{
    static const bool done = [] {
        RegisterObjectClasses();
        OrvelGDI::RegisterGraphicsClasses();
        CRuntimeClass::Register(RUNTIME_CLASS(Box));
        CRuntimeClass::Register(RUNTIME_CLASS(Group));
        return true;
    }();
    (void)done;
}
