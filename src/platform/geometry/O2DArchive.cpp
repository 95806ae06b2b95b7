#include "platform/geometry/O2DArchive.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

namespace O2DArchive {

int Schema(CArchive& ar, int current) {
  int schema = current;
  OCFF::SerializeSchema(ar, schema);
  if (ar.IsLoading() && (schema < 0 || schema > current)) ar.ThrowArchive(CArchiveException::badSchema);
  return schema;
}

void Points(CArchive& ar, std::vector<CPoint>& points) {
  if (ar.IsStoring()) {
    ar.WriteCount(points.size());
    for (const CPoint& p : points) ar << p.x << p.y;
    return;
  }
  const uint64_t n = ar.ReadCount(2 * sizeof(int32_t));
  std::vector<CPoint> loaded(static_cast<size_t>(n));
  for (CPoint& p : loaded) ar >> p.x >> p.y;
  points.swap(loaded);
}

void Doubles(CArchive& ar, double* values, int count) {
  for (int i = 0; i < count; ++i) OCFF::Serialize(ar, values[i]);
}

}  // namespace O2DArchive
