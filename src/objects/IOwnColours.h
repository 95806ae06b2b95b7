#pragma once
// An object that keeps colours of its own besides its fills (a marquee's
// box and messages): the colour passes reach them through this.
namespace OrvelGDI {
class CColourVisitor;
}

class IOwnColours {
public:
    virtual ~IOwnColours() = default;
    // Each colour in turn; the visitor may replace it.
    virtual void AcceptColours(OrvelGDI::CColourVisitor& visitor) = 0;
};
