#include "web/site/actions/WebActionFade.h"

#include <algorithm>

namespace {
constexpr const wchar_t* kFadeKey = L"Fade";
constexpr const wchar_t* kSpeedKey = L"iFadeSpeed";
} // namespace

void WebActionFade::Set(bool fadeOn, int32_t newSpeed)
{
    fade = fadeOn;
    speed = fadeOn ? std::clamp(newSpeed, kMinSpeed, kMaxSpeed) : kDefaultSpeed;
}

void WebActionFade::Write(IClassProperty* node) const
{
    PropWriteBool(node, kFadeKey, fade, true);
    if (fade)
        PropWriteInt(node, kSpeedKey, speed, kDefaultSpeed);
}

void WebActionFade::Read(IClassProperty* node)
{
    bool newFade = fade;
    PropReadBool(node, kFadeKey, newFade, true);
    int32_t newSpeed = speed;
    if (newFade)
        PropReadInt(node, kSpeedKey, newSpeed, kDefaultSpeed);
    Set(newFade, newSpeed);
}
