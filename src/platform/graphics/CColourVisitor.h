#pragma once
// Visits the colours that fills, line styles and mappers hold; a visitor may
// replace a colour by resetting the pointer it is handed.

#include <memory>

namespace OrvelGDI {

class CColour;

class CColourVisitor {
public:
    virtual ~CColourVisitor() = default;
    virtual void VisitColour(std::unique_ptr<CColour>& colour) = 0;
};

} // namespace OrvelGDI
