#include "platform/story/CGlyphAttsDelta.h"

namespace Story {

VT_IMPLEMENT_SERIAL(CGlyphAttsDelta, CAttsDelta, VERSIONABLE_SCHEMA | 10)

void CGlyphAttsDelta::AdjustForDefaults()
{
    Remove(kDroppedForDefaults);
    Add(kClearedForDefaults, CVariant(int32_t(0)));
}

} // namespace Story
