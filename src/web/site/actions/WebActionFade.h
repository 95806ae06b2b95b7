#pragma once
// The fade setting of the opacity and visibility actions: a fade flag and a
// speed of 1 to 20, which only counts with fade on (without fade the speed
// is always the default).
#include "document/core/PropertyBagHelpers.h"

#include <cstdint>

struct WebActionFade {
    static constexpr int32_t kDefaultSpeed = 10;
    static constexpr int32_t kMinSpeed = 1;
    static constexpr int32_t kMaxSpeed = 20;

    bool fade = true;
    int32_t speed = kDefaultSpeed;

    // Speed outside 1..20 is clamped; without fade it resets to the default.
    void Set(bool fadeOn, int32_t newSpeed);
    // Fade flags equal and, with fade, speeds equal.
    bool operator==(const WebActionFade& other) const
    {
        return fade == other.fade && (!fade || speed == other.speed);
    }
    // Fade duration in milliseconds for the page's fade calls.
    int32_t GetDurationMs() const { return 5000 / (speed + 10); }

    // "Fade" unless true; "iFadeSpeed" only with fade and unless 10.
    void Write(IClassProperty* node) const;
    void Read(IClassProperty* node);
};
