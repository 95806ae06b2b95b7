#include "platform/geometry/O2DLtScale.h"

#include "platform/kernel/CVariant.h"

CVariant O2DLtScale::ToVariant() const { return PairToVariant(m11, m22); }

bool O2DLtScale::FromVariant(const CVariant& v) { return PairFromVariant(v, m11, m22); }
