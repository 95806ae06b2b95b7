#pragma once
// An object bent through a mesh: the warped object (the source) is the only
// child, drawn through the mesh by the render context, which warps its paths
// and its pictures alike. Fills, line and border set on the warp object go
// on to the source.
#include "objects/DrawObject.h"
#include "objects/pictures/IWarpMeshOwner.h"
#include "platform/graphics/CWarpMesh.h"

#include <memory>

class WarpObject : public DrawObject, public IWarpMeshOwner {
    VT_DECLARE_SERIAL(WarpObject)

public:
    // 1 adds the use-path-box flag, which schema 0 records lose.
    static constexpr int kSchema = 1;
    // The envelope commands; the first two only invalidate the warp.
    static constexpr int kEnvelopeCommandBase = 34272;

    WarpObject() = default;
    WarpObject(const WarpObject& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<WarpObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    DrawObject* GetPrimaryObject() const { return AsDrawObject(GetFirstChild()); }
    const OrvelGDI::CWarpMesh* GetMesh() const { return m_mesh.get(); }
    const OrvelGDI::CWarpMesh* GetWarpMesh() const override { return m_mesh.get(); }
    bool GetUsePathBBox() const { return m_usePathBBox; }
    void SetUsePathBBox(bool on) { m_usePathBBox = on; }
    CRect GetSourceBox() const;
    // A new even mesh over the source box; false (no mesh) when it cannot be made.
    bool CreateMesh(int rows, int columns);
    void SetEnvelopeStyle(int commandId);
    void SetMesh(const OrvelGDI::CWarpMesh* mesh);
    OrvelGDI::CWarpMesh GetMeshCopy() const { return m_mesh ? *m_mesh : OrvelGDI::CWarpMesh(); }
    void RestoreMesh(const OrvelGDI::CWarpMesh& mesh) { SetMesh(&mesh); }
    // Redraws the warp; the pictures under it drop their bent copies.
    void InvalidateWarp();
    // The warp takes the source's appearance and web records while it
    // wraps it, and gives the web records back when it is removed.
    void TakeOverFromSource();
    void GiveBackToSource();
    // The reverse of GiveBackToSource alone: the web records and settings.
    void TakeBackFromSource();
    virtual void SetSourceMergeField(const std::wstring& name);

    unsigned GetHtmlIdPrefixId() const override { return 3574; }
    const char* GetEditToolName() const override { return "WarpEditTool"; }
    std::wstring GetTypeName() const override;
    std::wstring GetNameBase() const override;
    bool CanAnchorToText(int) const override { return true; }
    bool CanMakeThreeD() const override { return true; }
    bool CanSubmitForm() const override { return true; }
    bool CanHavePopupMenu() const override { return true; }
    bool CanHaveActions() const override { return true; }
    bool CanHaveHyperlink() const override;
    Hyperlink* GetHyperlink() const override;
    std::wstring GetText() const override;
    void SetText(const std::wstring& text) override;
    std::unique_ptr<ObjectPosition> CreatePosition(bool withAppearance) override;
    bool PassesAppearanceOn() const override { return true; }

    void SetPenFill(const OrvelGDI::CFill& fill) override;
    void SetPenTransparency(const OrvelGDI::CFill& fill) override;
    void SetBrushFill(const OrvelGDI::CFill& fill) override;
    void SetBrushTransparency(const OrvelGDI::CFill& fill) override;
    void SetLineStyle(const OrvelGDI::CLineStyle& style) override;
    bool SetBorder(const Border* border) override;

    int Render(OrvelGDI::CRenderContext& rc) override;
    void DrawShape(OrvelGDI::CRenderContext& rc) override;
    void RecalcBounds() override;
    void GetWrapShape(O2DPolyCurve& shape) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

private:
    OrvelGDI::CWarpMesh& EnsureMesh();

    std::unique_ptr<OrvelGDI::CWarpMesh> m_mesh;
    bool m_usePathBBox = false;
};
