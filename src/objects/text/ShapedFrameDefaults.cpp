#include "objects/text/ShapedFrameDefaults.h"

#include "objects/text/Frame.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"

#include <algorithm>

using namespace OrvelGDI;

namespace ShapedFrameDefaults {

void Store(const Frame& frame, OCAttributesMgr& settings)
{
    auto store = [&](const wchar_t* key, const CObject* value) {
        if (value)
            settings.Set(key, *value);
    };
    store(L"DefaultFrameBrushFill", frame.GetBrushFill());
    store(L"DefaultFrameBrushTransparency",
          frame.GetBrushTransparency() ? frame.GetBrushTransparency() : &CFill::GetNull());
    store(L"DefaultFramePenTransparency", frame.GetPenTransparency());
    store(L"DefaultShapedFramePenFill", frame.GetPenFill());
    store(L"DefaultShapedFrameLineStyle", frame.GetLineStyle());
    settings.Set(L"DefaultPolyFillMode", int(frame.GetPolyFillMode()));
    settings.Set(L"DefaultShapedFrameAutoFit", frame.GetAutoFit());
    settings.Set(L"DefaultShapedFrameVerticalAlign", frame.GetVAlignType());
    settings.Set(L"DefaultFrameNumColumns", frame.GetColumnCount());
    settings.Set(L"DefaultFrameColumnGap", int(frame.GetColumnGap()));
    settings.Set(L"DefaultFrameLeftMargin", int(frame.GetLeftMargin()));
    settings.Set(L"DefaultFrameRightMargin", int(frame.GetRightMargin()));
}

void Apply(Frame& frame, const OCAttributesMgr& settings)
{
    auto fill = [&](const wchar_t* key, void (DrawObject::*setter)(const CFill&)) {
        const CObject* value = nullptr;
        if (settings.GetConst(key, value))
            if (const auto* f = dynamic_cast<const CFill*>(value))
                (frame.*setter)(*f);
    };
    fill(L"DefaultFrameBrushFill", &DrawObject::SetBrushFill);
    fill(L"DefaultFrameBrushTransparency", &DrawObject::SetBrushTransparency);
    fill(L"DefaultShapedFramePenFill", &DrawObject::SetPenFill);
    fill(L"DefaultFramePenTransparency", &DrawObject::SetPenTransparency);
    const CObject* line = nullptr;
    if (settings.GetConst(L"DefaultShapedFrameLineStyle", line))
        if (const auto* style = dynamic_cast<const CLineStyle*>(line))
            frame.SetLineStyle(*style);
    frame.SetPolyFillMode(settings.GetInt(L"DefaultPolyFillMode", frame.GetPolyFillMode()));
    frame.SetColumnCount(std::clamp(settings.GetInt(L"DefaultFrameNumColumns", 1), 1, 1000));
    frame.SetColumnGap(settings.GetInt(L"DefaultFrameColumnGap", frame.GetColumnGap()));
    frame.SetLeftMargin(settings.GetInt(L"DefaultFrameLeftMargin", frame.GetLeftMargin()));
    frame.SetRightMargin(settings.GetInt(L"DefaultFrameRightMargin", frame.GetRightMargin()));
    frame.SetAutoFit(settings.GetInt(L"DefaultShapedFrameAutoFit", 0));
    frame.SetVAlignType(settings.GetInt(L"DefaultShapedFrameVerticalAlign", 0));
}

} // namespace ShapedFrameDefaults
