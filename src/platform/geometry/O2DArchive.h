#pragma once
// Shared pieces of the geometry records in an object archive.
#include <cstdint>
#include <vector>

#include "platform/classlib/CArchive.h"
#include "platform/geometry/CPoint.h"

namespace O2DArchive {

// The record's schema: stores `current`; on loading answers the stored one
// and refuses a newer one than `current` (CArchiveException badSchema).
int Schema(CArchive& ar, int current);
// A point list: its count, then x and y of each as 32-bit integers. Loading
// replaces the list and never trusts the count beyond the bytes left.
void Points(CArchive& ar, std::vector<CPoint>& points);
void Doubles(CArchive& ar, double* values, int count);

// A list of records: schema, count, then each item's own record. Loading
// replaces the list only once every item has been read.
template <class T>
void Records(CArchive& ar, std::vector<T>& items, size_t minRecordBytes) {
  Schema(ar, 1);
  if (ar.IsStoring()) {
    ar.WriteCount(items.size());
    for (T& item : items) item.Serialize(ar);
    return;
  }
  std::vector<T> loaded(static_cast<size_t>(ar.ReadCount(minRecordBytes)));
  for (T& item : loaded) item.Serialize(ar);
  items.swap(loaded);
}

}  // namespace O2DArchive
