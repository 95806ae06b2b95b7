#pragma once
// Objects attached to the right or bottom edge of their page keep their
// distance from that edge when the page's size changes.
#include <cstdint>

class Spread;

// Moves the objects directly in the spread's primary layers that are
// attached to an edge, along the page's own axes, after the page grew by
// (dx, dy) (shrinking is negative).
void MoveAttachedObjects(Spread* spread, int32_t dx, int32_t dy);
