#pragma once
// A page's own background as its web properties hold it. The record itself
// (colours, pictures, margins) lives above this layer; the properties only
// copy, compare and store it, by its class name.
#include "attributes/WebExportInfo.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>

// The background older page records kept as keys of the page itself: used
// or not, a background and a page colour (none: transparent) and at most one
// picture with its export settings.
struct OlderPageBackground {
    bool used = false;
    std::unique_ptr<OrvelGDI::CColour> colour;
    std::unique_ptr<OrvelGDI::CColour> pageColour;
    Kernel::CPtr<OrvelGDI::DocResource> image;
    std::unique_ptr<WebExportInfo> exportInfo;
};

class IPageBackground : public virtual IPropHandler {
public:
    virtual std::unique_ptr<IPageBackground> ClonePageBackground() const = 0;
    virtual bool IsSamePageBackground(const IPageBackground& other) const = 0;
    // Own kind when used (else the site's), the colours, and the picture as
    // a further entry.
    virtual void TakeOlderPageBackground(OlderPageBackground& older) = 0;
};
