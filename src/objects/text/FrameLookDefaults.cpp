#include "objects/text/FrameLookDefaults.h"

#include "objects/DrawObject.h"
#include "objects/shapes/ShapeSupport.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"

using namespace OrvelGDI;

namespace FrameLookDefaults {

void Store(const DrawObject& object, const std::wstring& prefix, OCAttributesMgr& settings)
{
    auto store = [&](const wchar_t* key, const CObject* value) {
        if (value)
            settings.Set(prefix + key, *value);
    };
    store(L"BrushFill", object.GetBrushFill());
    store(L"BrushTransparency", object.GetBrushTransparency() ? object.GetBrushTransparency() : &CFill::GetNull());
    store(L"PenTransparency", object.GetPenTransparency());
    store(L"PenFill", object.GetPenFill());
    store(L"LineStyle", object.GetLineStyle());
}

void Apply(DrawObject& object, const std::wstring& prefix, const OCAttributesMgr& settings)
{
    auto fill = [&](const wchar_t* key, void (DrawObject::*setter)(const CFill&)) {
        const CObject* value = nullptr;
        if (settings.GetConst(prefix + key, value))
            if (const auto* f = dynamic_cast<const CFill*>(value))
                (object.*setter)(*f);
    };
    fill(L"BrushFill", &DrawObject::SetBrushFill);
    fill(L"BrushTransparency", &DrawObject::SetBrushTransparency);
    fill(L"PenTransparency", &DrawObject::SetPenTransparency);
    const CObject* line = nullptr;
    if (settings.GetConst(prefix + L"LineStyle", line))
        if (const auto* style = dynamic_cast<const CLineStyle*>(line))
            object.SetLineStyle(*style);
    if (!ShapeSupport::IsNoLine(object.GetLineStyle()))
        fill(L"PenFill", &DrawObject::SetPenFill);
}

} // namespace FrameLookDefaults
