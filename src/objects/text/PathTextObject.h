#pragma once
// Artistic text set along a path: the outline of a shape, a poly-curve or a
// picture, or a drawn curve. The object owns the path (in its own
// coordinates) and one curve frame, with a story of its own, for every
// sub-curve that carries text. The art text's own story stays empty.
#include "objects/text/ArtTextObject.h"
#include "objects/text/PathTextCurve.h"

#include "platform/geometry/O2DPolyCurve.h"

#include <memory>
#include <vector>

class PathTextObject : public ArtTextObject {
    VT_DECLARE_SERIAL(PathTextObject)

public:
    static constexpr int kSchema = 0;
    // Below this (1/72 inch) a scaled path is left as it is.
    static constexpr double kMinimumScaledExtent = 1000;

    PathTextObject();
    // Text along a copy of a drawn curve.
    explicit PathTextObject(const O2DPolyCurve& curve);
    PathTextObject(const PathTextObject& other);
    ~PathTextObject() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<PathTextObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    // The path and the curve list of the other (sharing its curve frames).
    virtual void CopyPathTextState(const PathTextObject& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    // The path from the outlines of the source's shapes, poly-curves and
    // pictures, moved to start at (0, 0) with the object placed where it was;
    // with a point, text starts on the sub-curve nearest to it.
    void Init(DrawObject* source, const CPoint* point);
    void BuildPath(DrawObject* source);
    // Whether the object (or something inside it) has an outline text can follow.
    static bool CanFitTextToPath(DrawObject* object);

    const O2DPolyCurve* GetPath() const { return m_path.get(); }
    void SetPath(const O2DPolyCurve& path);
    const std::vector<Kernel::CPtr<PathTextCurve>>& GetCurves() const { return m_curves; }
    PathTextCurve* FindCurve(int curveIndex) const;
    // The frame of the sub-curve, made when the path has it; null otherwise.
    PathTextCurve* GetOrCreateCurve(int curveIndex);
    bool GetPathDistanceAtPoint(CPoint point, double& distance, int& subCurve) const;
    int GetStyleId() const { return m_styleId; }
    void SetStyleId(int id) { m_styleId = id; }

    void InvalidateCurves(int curveIndex, bool quiet);
    bool AreAllComposed() const;
    void RefreshCurve(int curveIndex);
    void RefreshCurves();

    // --- Text interface, one column per curve frame ---
    bool IsComposed() const override { return AreAllComposed(); }
    Story::CStory* GetStory(int index) const override;
    Story::CLayout* GetTextLayout(int index) const override;
    int GetColumnCount() const override { return int(m_curves.size()); }
    Story::CColumn* GetColumn(int index) const override;
    void ComposeText() override;
    void UncomposeText() override;
    bool HasText() const override;
    void CreateStory(Story::CRoot* root) override { (void)root; Invalidate(); }

    // --- Page object ---
    void Invalidate(uint32_t delayMs = kInvalidateDelay) override;
    void InitialiseInRect(const CRect& rect);
    void ApplyScale(const O2DLtScale& scale) override;
    void RecalcBounds() override;
    bool HitTest(int32_t x, int32_t y, int32_t tolerance, bool useAlpha) override;
    void DrawText(OrvelGDI::CRenderContext& rc) override;
    std::unique_ptr<ObjectPosition> CreatePosition(bool withAppearance) override;
    const char* GetEditToolName() const override { return "PathTextEditTool"; }
    std::wstring GetTypeName() const override;
    const CRect& GetTextRect() const { return m_textRect; }
    void StoreDefaultAttributes(OCAttributesMgr& settings) const override;
    void ApplyDefaultAttributes(const OCAttributesMgr& settings) override;
    using ArtTextObject::ApplyDefaultAttributes;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

private:
    std::unique_ptr<O2DPolyCurve> m_path;
    CRect m_textRect;
    std::vector<Kernel::CPtr<PathTextCurve>> m_curves;
    int m_styleId = -1;
};
