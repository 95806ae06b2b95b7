#include "visitors/KDColourFindVisitor.h"

#include "attributes/SchemeColour.h"

bool KDColourFindVisitor::ReplaceColour(std::unique_ptr<OrvelGDI::CColour>& colour)
{
    if (colour && dynamic_cast<const SchemeColour*>(colour.get()))
        ++m_schemeColours;
    return false;
}
