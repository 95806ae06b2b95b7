#include "tools/select/SelectStatusText.h"

#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCUnit.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <initializer_list>
#include <vector>

namespace {

std::wstring Text(unsigned id)
{
    return OCResString::TextOr(id, L"");
}

// Fills the "%s" places (and one "%d") in order.
std::wstring Fill(const std::wstring& pattern, const std::vector<std::wstring>& args)
{
    std::wstring out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == L'%' && i + 1 < pattern.size() && (pattern[i + 1] == L's' || pattern[i + 1] == L'd')) {
            if (next < args.size())
                out += args[next++];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::wstring Length(int32_t units, int unitType, bool withUnit)
{
    const OCUnit value(units, OCUnit::UnitId(5));
    return withUnit ? value.Format(OCUnit::UnitId(unitType)) : value.FormatNum(OCUnit::UnitId(unitType));
}

bool IsOfClass(const DrawObject* object, std::initializer_list<const char*> names)
{
    for (const CRuntimeClass* c = object->GetRuntimeClass(); c; c = c->m_pBaseClass)
        for (const char* name : names)
            if (std::strcmp(c->m_lpszClassName, name) == 0)
                return true;
    return false;
}

} // namespace

double SelectStatusText::NormaliseDegrees(double degrees)
{
    return degrees - 360 * std::floor((degrees + 180) / 360);
}

std::wstring SelectStatusText::Description(const Selection& selection, bool wizardMode)
{
    if (selection.IsEmpty())
        return {};
    std::wstring text;
    if (DrawObject* single = selection.GetSingleObject()) {
        text = single->GetTypeName();
        const std::wstring& label = single->GetLabel();
        if (wizardMode && !label.empty() && label != OCResString::TextOr(2129, L"Unnamed"))
            text += L" ::" + label + L" -";
    } else {
        text = Fill(OCResString::TextOr(2208, L"%d Objects"), {std::to_wstring(selection.GetCount())});
    }
    bool grouped = false;
    bool attached = false;
    for (const Selection::Entry& e : selection.GetEntries()) {
        DrawObject* parent = e.object->GetDrawParent();
        grouped = grouped || (parent && parent->IsGroup());
        attached = attached || e.object->GetInlineHolder();
    }
    if (grouped)
        text += Text(3305);
    if (attached)
        text += Text(3230);
    return text + L":: ";
}

std::wstring SelectStatusText::Suffix(const Selection& selection)
{
    if (selection.GetCount() > 1)
        return Text(3360);
    const DrawObject* single = selection.GetSingleObject();
    if (single && IsOfClass(single, {"PictureObject", "AnimatedMarqueeObject", "HTMLFragmentObject", "SoundObject",
                                     "VideoObject", "AnimatedGIFObject", "JavaAppletObject", "RolloverObject",
                                     "PopupRolloverObject", "ThemeGraphicObject"}))
        return Text(3359);
    return {};
}

std::wstring SelectStatusText::Idle(const Selection& selection, int lassoSwap, bool wizardMode)
{
    if (selection.IsEmpty())
        return Text(lassoSwap == 1 ? 3351 : 3350);
    return Fill(Text(3349), {Description(selection, wizardMode)});
}

std::wstring SelectStatusText::For(const State& s, const Selection& selection, bool wizardMode)
{
    const std::wstring prefix = Description(selection, wizardMode);
    switch (s.mode) {
    case 3:
    case 18:
    case 19:
        if (s.masterEdit)
            return Text(3318);
        return s.dragging ? prefix + Text(3352) : prefix + Text(3358) + Suffix(selection);
    case 14: {
        const CRect r = s.marquee.Normalized();
        return Fill(Text(3341), {Length(r.left, s.unitType, false), Length(r.top, s.unitType, true),
                                 Length(r.Width(), s.unitType, false), Length(r.Height(), s.unitType, true)});
    }
    case 15:
        return {};
    case 16: {
        const int h = s.handle;
        std::wstring text;
        if (h == 1 || h == 5)
            text = s.dragging ? Fill(Text(3355), {Length(s.selectionSize.cy, s.unitType, true)}) : Text(3344);
        else if (h == 3 || h == 7 || h < 0 || h > 7)
            text = s.dragging ? Fill(Text(3356), {Length(s.selectionSize.cx, s.unitType, true)}) : Text(3345);
        else if (s.dragging)
            text = Fill(Text(s.keepsAspect ? 3354 : 3353),
                        {Length(s.selectionSize.cx, s.unitType, true), Length(s.selectionSize.cy, s.unitType, true)});
        else
            text = Text(s.allOnOneParent ? 3346 : 3347);
        return prefix + text;
    }
    case 17:
        if (s.dragging && selection.GetCount() == 1) {
            const std::wstring pattern = Text(3363);
            const size_t at = pattern.find(L"%1.2f");
            wchar_t number[32];
            std::swprintf(number, 32, L"%1.2f", NormaliseDegrees(s.rotationDegrees));
            if (at == std::wstring::npos)
                return prefix + pattern;
            return prefix + pattern.substr(0, at) + number + pattern.substr(at + 5);
        }
        return prefix + Text(3362);
    case 20:
    case 21:
        return Text(3319);
    case 24:
        return prefix + Text(3357);
    case 27:
        if (s.dragging)
            return prefix + Fill(Text(3343), {Length(s.centreOffset.x, s.unitType, true),
                                              Length(s.centreOffset.y, s.unitType, true)});
        return prefix + Text(3342);
    case 28:
        return Text(!s.dragging || s.anchorHasPosition ? 3367 : 3366);
    case 29: {
        std::wstring text;
        for (int hot : {s.hotButton1, s.hotButton2}) {
            if (hot == -1 || (hot & 0x40000000))
                continue;
            const std::wstring str = Text(static_cast<unsigned>(hot));
            const size_t lf = str.find(L'\n');
            if (lf != std::wstring::npos)
                text = str.substr(0, lf);
        }
        return text;
    }
    default:
        if (s.masterEdit)
            return Text(3318);
        if (s.dragging)
            return prefix + Text(3348);
        return Idle(selection, s.lassoSwap, wizardMode);
    }
}
