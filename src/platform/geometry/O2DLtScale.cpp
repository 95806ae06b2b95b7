#include "platform/geometry/O2DLtScale.h"

#include "platform/common/props/IClassProperty.h"
#include "platform/kernel/CVariant.h"

CVariant O2DLtScale::ToVariant() const { return PairToVariant(m11, m22); }

bool O2DLtScale::GetProperties(IClassProperty* node) const {
  if (!node) return false;
  PairToProperties(node, L"sx", m11, L"sy", m22);
  return true;
}

bool O2DLtScale::SetProperties(IClassProperty* node) { return PairFromProperties(node, L"sx", m11, L"sy", m22); }

bool O2DLtScale::FromVariant(const CVariant& v) { return PairFromVariant(v, m11, m22); }
