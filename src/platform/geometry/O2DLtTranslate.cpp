#include "platform/geometry/O2DLtTranslate.h"

#include "platform/kernel/CVariant.h"

CVariant O2DLtTranslate::ToVariant() const { return PairToVariant(m13, m23); }

bool O2DLtTranslate::FromVariant(const CVariant& v) { return PairFromVariant(v, m13, m23); }
