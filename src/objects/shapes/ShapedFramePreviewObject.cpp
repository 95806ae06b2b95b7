#include "objects/shapes/ShapedFramePreviewObject.h"

#include "platform/classlib/OCFF.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(ShapedFramePreviewObject, QuickShape, VERSIONABLE_SCHEMA | 10)

namespace {

// The shaped frame's own colour keys, in the order they are stored.
struct FrameKey {
    const wchar_t* key;
    const CObject* (*get)(const DrawObject&);
    void (*set)(DrawObject&, const CObject&);
};

const FrameKey kFrameKeys[] = {
    {L"DefaultFrameBrushFill", [](const DrawObject& o) -> const CObject* { return o.GetBrushFill(); },
     [](DrawObject& o, const CObject& v) {
         if (auto* f = dynamic_cast<const CFill*>(&v))
             o.SetBrushFill(*f);
     }},
    {L"DefaultFrameBrushTransparency", [](const DrawObject& o) -> const CObject* { return o.GetBrushTransparency(); },
     [](DrawObject& o, const CObject& v) {
         if (auto* f = dynamic_cast<const CFill*>(&v))
             o.SetBrushTransparency(*f);
     }},
    {L"DefaultShapedFramePenFill", [](const DrawObject& o) -> const CObject* { return o.GetPenFill(); },
     [](DrawObject& o, const CObject& v) {
         if (auto* f = dynamic_cast<const CFill*>(&v))
             o.SetPenFill(*f);
     }},
    {L"DefaultFramePenTransparency", [](const DrawObject& o) -> const CObject* { return o.GetPenTransparency(); },
     [](DrawObject& o, const CObject& v) {
         if (auto* f = dynamic_cast<const CFill*>(&v))
             o.SetPenTransparency(*f);
     }},
    {L"DefaultShapedFrameLineStyle", [](const DrawObject& o) -> const CObject* { return o.GetLineStyle(); },
     [](DrawObject& o, const CObject& v) {
         if (auto* l = dynamic_cast<const CLineStyle*>(&v))
             o.SetLineStyle(*l);
     }},
};

} // namespace

void ShapedFramePreviewObject::SetPreviewShapeType(int type)
{
    if (!SetShapeType(type) || type != 0)
        return;
    O2DQuickShapeParam corner = GetParam(0);
    corner.SetValue(50);
    SetShapeParam(0, corner);
}

void ShapedFramePreviewObject::StoreDefaultAttributes(OCAttributesMgr& settings) const
{
    QuickShape::StoreDefaultAttributes(settings);
    for (const FrameKey& k : kFrameKeys)
        if (const CObject* value = k.get(*this))
            settings.Set(k.key, *value);
}

void ShapedFramePreviewObject::ApplyDefaultAttributes(const OCAttributesMgr& settings)
{
    QuickShape::ApplyDefaultAttributes(settings);
    for (const FrameKey& k : kFrameKeys) {
        const CObject* value = nullptr;
        if (settings.GetConst(k.key, value) && value)
            k.set(*this, *value);
    }
}

void ShapedFramePreviewObject::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kPreviewSchema);
    QuickShape::Serialize(ar);
}
