#include "text/AnchoredObjectSettings.h"

#include "platform/common/config/OCAttributesMgr.h"
#include "platform/common/props/IClassProperty.h"

#include <cstring>

namespace {

struct AxisKeys {
    const wchar_t* align;
    const wchar_t* area;
    const wchar_t* keepWithin;
    const wchar_t* isRel;
    const wchar_t* relOffset;
    const wchar_t* absOffset;
};

constexpr AxisKeys kHorizontal{L"AnchoredObject H Align",       L"AnchoredObject H Area",
                               L"AnchoredObject H Keep Within", L"AnchoredObject H Is Rel",
                               L"AnchoredObject H Rel Offset",  L"AnchoredObject H Abs Offset"};
constexpr AxisKeys kVertical{L"AnchoredObject V Align",       L"AnchoredObject V Area",
                             L"AnchoredObject V Keep Within", L"AnchoredObject V Is Rel",
                             L"AnchoredObject V Rel Offset",  L"AnchoredObject V Abs Offset"};

constexpr const wchar_t* kIsFloating = L"AnchoredObject Is Floating";
constexpr const wchar_t* kInlineAlign = L"AnchoredObject Inline Align";
constexpr const wchar_t* kInlineOffset = L"AnchoredObject Inline Offset";
constexpr const wchar_t* kInlineIsScale = L"AnchoredObject Inline Is Scale";
constexpr const wchar_t* kInlineScale = L"AnchoredObject Inline Scale";
constexpr const wchar_t* kIsMirror = L"AnchoredObject Is Mirror";
constexpr const wchar_t* kCollision = L"AnchoredObject Collision Rule";

void SaveAxis(OCAttributesMgr& settings, const AxisKeys& keys, const AnchoredObjectSettings::Axis& axis)
{
    settings.Set(keys.align, static_cast<int>(axis.align));
    settings.Set(keys.area, static_cast<int>(axis.area));
    settings.Set(keys.keepWithin, axis.isKeepWithin);
    settings.Set(keys.isRel, axis.isOffsetRel);
    if (axis.isOffsetRel)
        settings.Set(keys.relOffset, axis.relOffset);
    else
        settings.Set(keys.absOffset, static_cast<int>(axis.absOffset));
}

// An enumeration stored as a number; values outside [0, count) are ignored.
template <class E>
void LoadEnum(const OCAttributesMgr& settings, const wchar_t* key, E& value, int count)
{
    int stored = 0;
    if (settings.Get(key, stored) && stored >= 0 && stored < count)
        value = static_cast<E>(stored);
}

void LoadInt32(const OCAttributesMgr& settings, const wchar_t* key, int32_t& value)
{
    int stored = 0;
    if (settings.Get(key, stored))
        value = stored;
}

void LoadAxis(const OCAttributesMgr& settings, const AxisKeys& keys, AnchoredObjectSettings::Axis& axis)
{
    LoadEnum(settings, keys.align, axis.align, AnchoredObjectSettings::INSIDE_CENTER + 1);
    LoadEnum(settings, keys.area, axis.area, AnchoredObjectSettings::AREA_PAGE + 1);
    settings.Get(keys.keepWithin, axis.isKeepWithin);
    settings.Get(keys.isRel, axis.isOffsetRel);
    settings.Get(keys.relOffset, axis.relOffset);
    LoadInt32(settings, keys.absOffset, axis.absOffset);
}

} // namespace

void AnchoredObjectSettings::SaveDefaults(OCAttributesMgr& settings) const
{
    settings.Set(kIsFloating, isFloating);
    if (!isFloating) {
        settings.Set(kInlineAlign, static_cast<int>(inlineAlign));
        settings.Set(kInlineOffset, inlineOffset);
        settings.Set(kInlineIsScale, isInlineScale);
        if (isInlineScale)
            settings.Set(kInlineScale, inlineScale);
        return;
    }
    SaveAxis(settings, kHorizontal, h);
    settings.Set(kIsMirror, isMirror);
    SaveAxis(settings, kVertical, v);
    settings.Set(kCollision, static_cast<int>(collision));
}

void AnchoredObjectSettings::LoadDefaults(const OCAttributesMgr& settings)
{
    settings.Get(kIsFloating, isFloating);
    LoadEnum(settings, kInlineAlign, inlineAlign, INLINE_DESCENDER + 1);
    settings.Get(kInlineOffset, inlineOffset);
    settings.Get(kInlineIsScale, isInlineScale);
    settings.Get(kInlineScale, inlineScale);
    LoadAxis(settings, kHorizontal, h);
    settings.Get(kIsMirror, isMirror);
    LoadAxis(settings, kVertical, v);
    LoadEnum(settings, kCollision, collision, COLLISION_BOTTOM_TO_TOP + 1);
}

bool AnchoredObjectSettings::operator==(const AnchoredObjectSettings& other) const
{
    return isFloating == other.isFloating && inlineAlign == other.inlineAlign &&
           isInlineScale == other.isInlineScale && inlineScale == other.inlineScale &&
           inlineOffset == other.inlineOffset && h == other.h && isMirror == other.isMirror && v == other.v &&
           collision == other.collision;
}

namespace {

const wchar_t* const kInlineAlignNames[] = {L"Top", L"Middle", L"Bottom", L"Descender"};
const wchar_t* const kAlignNames[] = {L"OutsideBefore", L"OutsideAfter", L"InsideLeft", L"InsideRight",
                                      L"InsideCenter"};
const wchar_t* const kAreaNames[] = {L"Glyph", L"TextMargin", L"Column", L"Frame", L"PageMargin", L"Page"};
const wchar_t* const kCollisionNames[] = {L"Allow",       L"PackIntoLines", L"LeftToRight",
                                          L"TopToBottom", L"RightToLeft",   L"BottomToTop"};

struct AxisProps {
    const wchar_t* align;
    const wchar_t* area;
    const wchar_t* keepWithin;
    const wchar_t* isRel;
    const wchar_t* relOffset;
    const wchar_t* absOffset;
};
constexpr AxisProps kHProps{L"hAlign", L"hTextArea", L"isHKeepWithin", L"isHOffsetRel", L"hRelOffset", L"hAbsOffset"};
constexpr AxisProps kVProps{L"vAlign", L"vTextArea", L"isVKeepWithin", L"isVOffsetRel", L"vRelOffset", L"vAbsOffset"};

void WriteAxis(IClassProperty* node, const AxisProps& keys, const AnchoredObjectSettings::Axis& axis)
{
    node->AddAttribute(keys.align, CVariant(kAlignNames[axis.align]));
    node->AddAttribute(keys.area, CVariant(kAreaNames[axis.area]));
    node->AddAttribute(keys.keepWithin, CVariant(axis.isKeepWithin));
    // A relative offset of 0 places the object as an absolute one does.
    node->AddAttribute(keys.isRel, CVariant(axis.isOffsetRel && axis.relOffset != 0));
    if (axis.isOffsetRel)
        node->AddAttribute(keys.relOffset, CVariant(axis.relOffset));
    else
        node->AddAttribute(keys.absOffset, CVariant(axis.absOffset));
}

// Reads one key: present (and of a known name for enumerations) sets the
// field; absent takes `fallback` when the bag asks for defaults.
template <class T, class Convert>
void ReadKey(IClassProperty* node, const wchar_t* key, T& value, T fallback, Convert convert)
{
    CVariant stored;
    if (node->GetAttribute(key, stored) && convert(stored, value))
        return;
    if (node->GetLoadDefaults())
        value = fallback;
}

template <class E, size_t N>
void ReadEnum(IClassProperty* node, const wchar_t* key, E& value, E fallback, const wchar_t* const (&names)[N])
{
    ReadKey(node, key, value, fallback, [&](const CVariant& v, E& out) {
        const std::wstring name = v.ToString();
        for (size_t i = 0; i < N; ++i)
            if (name == names[i]) {
                out = static_cast<E>(i);
                return true;
            }
        return false;
    });
}

void ReadBool(IClassProperty* node, const wchar_t* key, bool& value, bool fallback)
{
    ReadKey(node, key, value, fallback, [](const CVariant& v, bool& out) { return out = v.ToBool(), true; });
}

void ReadDouble(IClassProperty* node, const wchar_t* key, double& value, double fallback)
{
    ReadKey(node, key, value, fallback, [](const CVariant& v, double& out) { return out = v.ToDouble(), true; });
}

void ReadInt(IClassProperty* node, const wchar_t* key, int32_t& value, int32_t fallback)
{
    ReadKey(node, key, value, fallback, [](const CVariant& v, int32_t& out) { return out = v.ToInt(), true; });
}

void ReadAxis(IClassProperty* node, const AxisProps& keys, AnchoredObjectSettings::Axis& axis,
              const AnchoredObjectSettings::Axis& fallback)
{
    ReadEnum(node, keys.align, axis.align, fallback.align, kAlignNames);
    ReadEnum(node, keys.area, axis.area, fallback.area, kAreaNames);
    ReadBool(node, keys.keepWithin, axis.isKeepWithin, fallback.isKeepWithin);
    ReadBool(node, keys.isRel, axis.isOffsetRel, fallback.isOffsetRel);
    ReadDouble(node, keys.relOffset, axis.relOffset, fallback.relOffset);
    ReadInt(node, keys.absOffset, axis.absOffset, fallback.absOffset);
}

void Combine(size_t& h, size_t v)
{
    h ^= v + 0x9e3779b9 + (h << 6) + (h >> 2);
}

size_t DoubleBits(double d)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return size_t(uint32_t(bits) ^ uint32_t(bits >> 32));
}

void CombineAxis(size_t& h, const AnchoredObjectSettings::Axis& a)
{
    Combine(h, size_t(a.align));
    Combine(h, size_t(a.area));
    Combine(h, a.isKeepWithin);
    Combine(h, a.isOffsetRel);
    Combine(h, size_t(uint32_t(a.absOffset)));
    Combine(h, DoubleBits(a.relOffset));
}

} // namespace

size_t AnchoredObjectSettings::GetHash() const
{
    size_t hash = 0;
    Combine(hash, isFloating);
    Combine(hash, size_t(inlineAlign));
    Combine(hash, isInlineScale);
    Combine(hash, DoubleBits(inlineScale));
    Combine(hash, DoubleBits(inlineOffset));
    CombineAxis(hash, h);
    Combine(hash, isMirror);
    CombineAxis(hash, v);
    Combine(hash, size_t(collision));
    return hash;
}

void AnchoredObjectSettings::WriteProperties(IClassProperty* node) const
{
    node->AddAttribute(L"isFloating", CVariant(isFloating));
    if (!isFloating) {
        node->AddAttribute(L"inlineAlign", CVariant(kInlineAlignNames[inlineAlign]));
        node->AddAttribute(L"isInlineScale", CVariant(isInlineScale));
        if (isInlineScale)
            node->AddAttribute(L"inlineScale", CVariant(inlineScale));
        node->AddAttribute(L"inlineRelOffset", CVariant(inlineOffset));
        return;
    }
    WriteAxis(node, kHProps, h);
    node->AddAttribute(L"isMirrorFacingPages", CVariant(isMirror));
    WriteAxis(node, kVProps, v);
    node->AddAttribute(L"Collision", CVariant(kCollisionNames[collision]));
}

bool AnchoredObjectSettings::ReadProperties(IClassProperty* node)
{
    if (!node->HasAttribute(L"isFloating"))
        return false;
    const AnchoredObjectSettings defaults;
    ReadBool(node, L"isFloating", isFloating, defaults.isFloating);
    ReadEnum(node, L"inlineAlign", inlineAlign, defaults.inlineAlign, kInlineAlignNames);
    ReadBool(node, L"isInlineScale", isInlineScale, defaults.isInlineScale);
    ReadDouble(node, L"inlineScale", inlineScale, defaults.inlineScale);
    ReadDouble(node, L"inlineRelOffset", inlineOffset, defaults.inlineOffset);
    ReadAxis(node, kHProps, h, defaults.h);
    ReadBool(node, L"isMirrorFacingPages", isMirror, defaults.isMirror);
    ReadAxis(node, kVProps, v, defaults.v);
    ReadEnum(node, L"Collision", collision, defaults.collision, kCollisionNames);
    return true;
}

bool AnchoredObjectSettings::FromLegacy(int value, int32_t indent, const Margins& margins,
                                        AnchoredObjectSettings& settings, LegacyWrap& wrap)
{
    if (value < 0 || value > 6)
        return false;
    settings.isFloating = value >= 3;
    settings.h.isOffsetRel = false;
    settings.v.isOffsetRel = false;
    settings.v.absOffset = margins.top;
    settings.collision = COLLISION_ALLOW;
    if (!settings.isFloating) {
        settings.inlineAlign = static_cast<InlineAlign>(value);
    } else {
        settings.v.align = INSIDE_LEFT;
        settings.collision = COLLISION_LEFT_TO_RIGHT;
        switch (value) {
        case 3:
            settings.h.align = INSIDE_LEFT;
            settings.h.absOffset = margins.left;
            break;
        case 4:
            settings.h.align = INSIDE_CENTER;
            break;
        case 5:
            settings.h.align = INSIDE_RIGHT;
            settings.h.absOffset = -margins.right;
            settings.collision = COLLISION_RIGHT_TO_LEFT;
            break;
        default:
            settings.h.align = INSIDE_LEFT;
            settings.h.absOffset = indent;
            break;
        }
    }
    wrap.margins = margins;
    wrap.mode = settings.isFloating ? 2 : 0;
    wrap.side = value == 3 ? 3 : value == 5 ? 2 : 1;
    return true;
}
