#pragma once
// A picture the published page loads from a web address. On the page it is
// only the address, shown over a placeholder box; it takes no crop, effect,
// rotation or line.
#include "objects/PictureObject.h"

#include <string>

class RemotePictureObject : public PictureObject {
    VT_DECLARE_SERIAL(RemotePictureObject)

public:
    static constexpr int kSchema = 0;

    RemotePictureObject();
    explicit RemotePictureObject(std::wstring url);
    RemotePictureObject(const RemotePictureObject& other) = default;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<RemotePictureObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    void CopyRemoteFrom(const RemotePictureObject& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;
    unsigned GetHtmlIdPrefixId() const override { return 3564; }

    const std::wstring& GetUrl() const { return m_url; }
    void SetUrl(std::wstring url) { m_url = std::move(url); }

    std::wstring GetTypeName() const override;
    bool SupportsIrregularCrop() const override { return false; }
    bool CanMakeThreeD() const override { return false; }
    bool CanMeshWarp() const override { return false; }
    bool CanHaveEffects() const override { return false; }
    bool IsGraphicExportSafe() const override { return false; }
    bool PassesGroupCheck() const override { return false; }
    bool CanRotate() const override { return false; }
    bool CanFlip() const override { return false; }
    bool CanHaveLine() const override { return false; }
    bool CanSelectLineEdges() const override { return false; }
    bool CanHaveDecoration() const override { return false; }
    bool AllowsBorderPage() const override { return false; }

    // The hints, the placeholder with the address, then the children.
    int Render(OrvelGDI::CRenderContext& rc) override;
    void DrawShape(OrvelGDI::CRenderContext& rc) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using PictureObject::GetProperties;
    using PictureObject::SetProperties;

private:
    std::wstring m_url;
};
