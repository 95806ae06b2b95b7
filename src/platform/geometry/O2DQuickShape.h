#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/classlib/CObject.h"
#include "platform/common/OCUnit.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DQuickShapeParam.h"
#include "platform/kernel/IPropHandler.h"

class O2DOutline;
class O2DPolyCurve;
struct O2DQuickShapeDef;

// A parametric shape of the shape library: a type with a few adjustments
// that regenerates its outline over any rectangle. Made by
// O2DQuickShapesLibrary::CreateQuickShape.
class O2DQuickShape : public CObject, public virtual IPropHandler {
  VT_DECLARE_SERIAL(O2DQuickShape)

 public:
  // A rectangle (type 0) with the default adjustments.
  O2DQuickShape();
  O2DQuickShape(const O2DQuickShape&) = default;
  O2DQuickShape& operator=(const O2DQuickShape&) = default;

  std::unique_ptr<O2DQuickShape> Clone() const { return std::make_unique<O2DQuickShape>(*this); }

  int GetType() const;
  const wchar_t* GetName() const;
  int GetParamCount() const { return static_cast<int>(m_params.size()); }
  // The adjustment at index i; an index out of range answers an empty record.
  O2DQuickShapeParam GetParam(int i) const;
  // Takes the value of p (clamped to the adjustment's own range).
  void SetParam(int i, const O2DQuickShapeParam& p);
  const wchar_t* GetParamName(int i) const;
  const wchar_t* GetParamDescription(int i) const;
  // Back to the type's default adjustments.
  void ResetParams();

  // Values in the unit shown to the user: percent for shares, whole numbers
  // for counts. Setting converts, rounds and clamps.
  OCUnit GetUnitValue(int i) const;
  void SetUnitValue(int i, const OCUnit& value);

  // The geometry lock keeps the sizes of corner-like adjustments fixed when
  // the box changes: they then keep the size they had over the reference box.
  bool CanLockRadii() const;
  bool GetLockRadii() const { return m_locked; }
  void SetLockRadii(bool lock, const CRect& referenceBox);
  // True when the lock fixes adjustment i.
  bool IsParamLinked(int i) const;

  // The outline over the rectangle, replacing the poly-curve's contents.
  void GetOutline(O2DPolyCurve& out, const CRect& rect) const;
  // The outline flattened: the closed contours as one poly-polygon marked
  // closed, then any open lines as one marked open.
  void GetOutline(O2DOutline& out, const CRect& rect, double tolerance = 50) const;
  // Where connectors attach, in the order top, right, bottom, left: where the
  // outline meets the rectangle's centre lines furthest out (the middle of
  // the rectangle's side when the outline does not cross that line).
  void GetConnectionPoints(const CRect& rect, std::vector<CPoint>& points) const;

  bool operator==(const O2DQuickShape& o) const;

  // Archive record: schema, type, lock flag and reference size, the values.
  void Serialize(CArchive& ar) override;
  // Property form: "Type", "Lock", "LockWidth", "LockHeight", "Values".
  bool GetProperties(IClassProperty* node) const override;
  bool SetProperties(IClassProperty* node) override;
  const char* GetRuntimeClassName() const override { return "O2DQuickShape"; }

 private:
  friend class O2DQuickShapesLibrary;
  // Switches to a type's definition with its default adjustments; false
  // (unchanged) for a type the library does not have.
  bool SetType(int type);
  std::vector<double> EffectiveValues(const CRect& rect) const;

  const O2DQuickShapeDef* m_def = nullptr;
  std::vector<O2DQuickShapeParam> m_params;
  bool m_locked = false;
  int32_t m_lockWidth = 0;
  int32_t m_lockHeight = 0;
};

// The plain rectangle shape: a library shape of type 0, which is what a new
// O2DQuickShape is.
using O2DQuickRect = O2DQuickShape;
