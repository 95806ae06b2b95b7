#pragma once
// An object's picture-fit flags and frame alignment index, which the
// placement snapshots leave out; the picture commands keep them for undo.
#include <cstdint>

class DrawObject;

struct FitFlags {
    bool noScale = false;
    bool stretch = false;
    bool minimum = false;
    bool maximum = false;
    int32_t alignment = -1;

    static FitFlags Of(const DrawObject& object);
    void ApplyTo(DrawObject& object) const;
};
