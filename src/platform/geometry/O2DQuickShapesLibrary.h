#pragma once
#include <memory>
#include <vector>

class O2DQuickShape;

// The catalogue of library shapes.
class O2DQuickShapesLibrary {
 public:
  static O2DQuickShapesLibrary& Instance();

  // A new shape of the type with its default adjustments; null for a type
  // the library does not have.
  std::unique_ptr<O2DQuickShape> CreateQuickShape(int type) const;
  // The shape's type.
  int GetIndex(const O2DQuickShape& shape) const;
  bool HasType(int type) const;
  // Every type the library has, ascending.
  std::vector<int> GetTypes() const;

 private:
  O2DQuickShapesLibrary() = default;
};
