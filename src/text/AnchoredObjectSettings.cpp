#include "text/AnchoredObjectSettings.h"

#include "platform/common/config/OCAttributesMgr.h"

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
