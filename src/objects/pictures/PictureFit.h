#pragma once
// Placing a new picture: its content rectangle mapped onto a rectangle of the
// page, from an identity transform and scale.
#include "platform/geometry/CRect.h"

class PictureObject;

void FitPictureInRect(PictureObject& picture, const CRect& content, const CRect& rect);

// Older records gave pictures a white background by default: a solid white
// brush fill read from one becomes no fill.
void DropLegacyWhiteFill(PictureObject& picture);
