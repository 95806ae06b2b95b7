#include "platform/graphics/CColourReplaceVisitor.h"

#include "platform/graphics/CColour.h"

namespace OrvelGDI {

void CColourReplaceVisitor::VisitColour(std::unique_ptr<CColour>& colour)
{
    if (colour)
        ReplaceColour(colour);
}

bool CColourReplaceVisitor::ReplaceColour(std::unique_ptr<CColour>& colour)
{
    const CColour* replacement = FindReplacement(*colour);
    if (!replacement)
        return false;
    auto copy = replacement->Clone();
    copy->SetTint(colour->GetTint());
    colour = std::move(copy);
    return true;
}

} // namespace OrvelGDI
