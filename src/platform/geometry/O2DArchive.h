#pragma once
// Shared pieces of the geometry records in an object archive.
#include <cstdint>
#include <vector>

#include "platform/geometry/CPoint.h"

class CArchive;

namespace O2DArchive {

// The record's schema: stores `current`; on loading answers the stored one
// and refuses a newer one than `current` (CArchiveException badSchema).
int Schema(CArchive& ar, int current);
// A point list: its count, then x and y of each as 32-bit integers. Loading
// replaces the list and never trusts the count beyond the bytes left.
void Points(CArchive& ar, std::vector<CPoint>& points);
void Doubles(CArchive& ar, double* values, int count);

}  // namespace O2DArchive
