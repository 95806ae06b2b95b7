#include "objects/text/ArtTextObjectPosition.h"

ArtTextObjectPosition::ArtTextObjectPosition(ArtTextObject* object, bool withAppearance)
    : ObjectPosition(object, withAppearance), m_object(object)
{
    if (withAppearance)
        m_state = object->CaptureTextState();
}

void ArtTextObjectPosition::Apply(bool refresh)
{
    // The attributes first: the placement's boxes belong to the restored text.
    if (m_state)
        m_object->RestoreTextState(*m_state);
    ObjectPosition::Apply(refresh);
}
