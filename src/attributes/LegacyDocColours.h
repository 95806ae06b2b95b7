#pragma once
// The site colours an older colour-scheme record carried itself (link and
// background colours in its slots, a background picture, transparency
// flags): kept by the scheme until the document colours take them over.
#include "platform/classlib/CObject.h"

#include <memory>

class ColourScheme;

struct LegacyDocColours {
    bool transparentBackground = false;
    bool transparentPage = false;
    // The background picture's resource, and the image entry that holds its
    // settings (older bags only); either may be absent.
    std::shared_ptr<CObject> image;
    std::shared_ptr<CObject> imageEntry;
};

// What the document colours offer a scheme that hands its colours over.
class ILegacyDocColoursTarget {
public:
    virtual ~ILegacyDocColoursTarget() = default;
    virtual void TakeLegacyColours(ColourScheme& scheme, const LegacyDocColours& legacy) = 0;
};
