#pragma once
// How text flowing past an object keeps clear of it: the wrap style, the side
// text wraps to, the distances between text and object on each side, and the
// outline text keeps away from (in the object's own coordinates; empty while
// the style is none).

#include "objects/WrapStyles.h"
#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/kernel/IPropHandler.h"

class IAnchorRecord;
class OCAttributesMgr;
class O2DLtBase;

class WrapOutline : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(WrapOutline)

public:
    // Kinds of object with defaults of their own in the document settings.
    enum Kind { KIND_TEXT = 0, KIND_SHAPE = 1, KIND_FLOATING = 2, KIND_INLINE = 3 };
    static constexpr int32_t kDefaultBorder = 5000; // 5000/72000 inch

    WrapOutline() = default;
    WrapOutline(const WrapOutline& other);
    WrapOutline& operator=(const WrapOutline& other);
    ~WrapOutline() override;

    void CopyFrom(const WrapOutline& other);
    // Back to style none, side all, 5000 on every side, no outline.
    virtual void Reset();

    int32_t GetStyle() const { return m_style; }
    int32_t GetSide() const { return m_side; }
    const CRect& GetBorders() const { return m_borders; }
    const O2DPolyCurve& GetOutline() const { return m_outline; }
    O2DPolyCurve& GetOutline() { return m_outline; }
    void SetStyle(int32_t style) { m_style = style; }
    void SetSide(int32_t side) { m_side = side; }
    void SetDistances(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // True for style none.
    bool IsAuto() const { return m_style == Story::WRAP_NONE; }

    void Transform(const O2DLtBase& transform);
    bool Equals(const WrapOutline& other) const;

    // The document defaults of a kind of object, under the keys
    // "Wrap Style <Kind>", "Wrap Side <Kind>" and "Wrap Borders <Kind>".
    void LoadDefaults(const OCAttributesMgr& settings, Kind kind);
    // The side is written only for a style other than none; the borders for
    // such a style or for inline objects. For an object anchored in text the
    // kind follows its anchor record (floating or inline), and the record's
    // own defaults are written after the wrap's.
    void SaveDefaults(OCAttributesMgr& settings, Kind kind, const IAnchorRecord* anchor = nullptr) const;

    // The shape text layout keeps clear of, with the outline mapped by
    // `transform` (into spread space) and flattened; styles top-and-bottom
    // and square give its bounding rectangle, the others its polygons.
    void BuildWrapShape(Kernel::CPtr<Story::CWrapShapeCopy>& holder, const O2DLtBase& transform) const;
    // The same with the quadrilateral of `rect` mapped by `transform` in
    // place of the outline (objects in text that do not wrap).
    void BuildWrapShapeForRect(Kernel::CPtr<Story::CWrapShapeCopy>& holder, const O2DLtBase& transform,
                               const CRect& rect) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WrapOutline"; }

private:
    O2DPolyCurve m_outline;
    int32_t m_style = Story::WRAP_NONE;
    int32_t m_side = Story::WRAP_SIDE_ALL;
    CRect m_borders{kDefaultBorder, kDefaultBorder, kDefaultBorder, kDefaultBorder};
};
