#pragma once
// A sound the site plays (an audio file).

#include "web/export/resources/FileResourceKind.h"

class SoundResource : public FileResourceKind<SoundResource> {
    VT_DECLARE_SERIAL(SoundResource)
public:
    using FileResourceKind::FileResourceKind;
    SoundResource() = default;
    SoundResource(const SoundResource& other) : IPropHandler(other), FileResourceKind(other) {}
    const char* GetRuntimeClassName() const override { return "SoundResource"; }
};
