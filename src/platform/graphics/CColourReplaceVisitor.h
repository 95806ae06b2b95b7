#pragma once
// A colour visitor that replaces colours: each colour handed over is looked
// up, and a match is replaced by a copy of its replacement that keeps the
// tint of the colour it replaces.

#include "platform/graphics/CColourVisitor.h"

namespace OrvelGDI {

class CColour;

class CColourReplaceVisitor : public CColourVisitor {
public:
    void VisitColour(std::unique_ptr<CColour>& colour) override;
    // True when the colour was replaced.
    virtual bool ReplaceColour(std::unique_ptr<CColour>& colour);
    // The colour that replaces `colour`, or null to keep it.
    virtual const CColour* FindReplacement(const CColour& colour) const = 0;
};

} // namespace OrvelGDI
