#pragma once
// Gives a curve made from another object that object's look: its wrap
// settings, fills, line, border and, when asked, its layer effects.
class DrawObject;

void CopyCurveLook(DrawObject& source, DrawObject& curve, bool withEffects);
