#include "platform/geometry/O2DQuickShapesLibrary.h"

#include "platform/geometry/O2DQuickShape.h"
#include "platform/geometry/O2DQuickShapeDef.h"

O2DQuickShapesLibrary& O2DQuickShapesLibrary::Instance() {
  static O2DQuickShapesLibrary library;
  return library;
}

std::unique_ptr<O2DQuickShape> O2DQuickShapesLibrary::CreateQuickShape(int type) const {
  auto shape = std::make_unique<O2DQuickShape>();
  if (!shape->SetType(type)) return nullptr;
  return shape;
}

int O2DQuickShapesLibrary::GetIndex(const O2DQuickShape& shape) const { return shape.GetType(); }

bool O2DQuickShapesLibrary::HasType(int type) const { return O2DQuickShapeDefs::Find(type) != nullptr; }

std::vector<int> O2DQuickShapesLibrary::GetTypes() const {
  std::vector<int> types;
  for (const auto& d : O2DQuickShapeDefs::All()) types.push_back(d.type);
  return types;
}
