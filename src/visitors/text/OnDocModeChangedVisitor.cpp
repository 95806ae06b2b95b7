#include "visitors/text/OnDocModeChangedVisitor.h"

#include "objects/text/ArtTextObject.h"
#include "objects/text/Frame.h"

OnDocModeChangedVisitor::OnDocModeChangedVisitor(int composeTarget)
    : Visitor(VISIT_THEME_GRAPHIC_CHILDREN | VISIT_NAVBAR_CHILDREN, true), m_composeTarget(composeTarget)
{
}

int OnDocModeChangedVisitor::VisitArtTextObject(Visited<ArtTextObject> text)
{
    text->SetComposeTarget(m_composeTarget);
    return WALK_CONTINUE;
}

int OnDocModeChangedVisitor::VisitFrame(Visited<Frame> frame)
{
    frame->SetComposeTarget(m_composeTarget);
    return WALK_CONTINUE;
}
