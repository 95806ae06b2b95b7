#pragma once
// The web object that places an animated GIF on a page. The GIF is a document
// resource published unchanged under its output file; on the page the object
// shows its first frame scaled into its box. The box is the fixed square
// (0, 0, 1000, 1000) under the object's scale; the size holds the frame's pixels.
#include "objects/DrawObject.h"
#include "objects/pictures/WarpCache.h"

#include "attributes/WebOutputFile.h"
#include "web/export/resources/AnimatedGIFResource.h"

class AnimatedGIFObject : public DrawObject, public WarpCache {
    VT_DECLARE_SERIAL(AnimatedGIFObject)

public:
    static constexpr int kSchema = 4;
    static constexpr int32_t kBoxSide = 1000;

    AnimatedGIFObject();
    explicit AnimatedGIFObject(AnimatedGIFResource* resource);
    AnimatedGIFObject(const AnimatedGIFObject& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<AnimatedGIFObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    void CopyAnimatedGIFFrom(const AnimatedGIFObject& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;
    unsigned GetHtmlIdPrefixId() const override { return 3536; }
    const wchar_t* GetPopupMenuName() const override { return L"WebObjectHyperlinkPopupMenu"; }
    const char* GetEditToolName() const override { return "WebObjectEditTool"; }

    AnimatedGIFResource* GetResource() const { return m_resource.get(); }
    // Takes the resource; the size becomes the first frame's pixels (100 x 100 without one).
    void SetResource(AnimatedGIFResource* resource);
    bool AcceptResource(OrvelGDI::DocResource* resource) override;
    const WebOutputFile& GetOutputFile() const { return m_outputFile; }
    WebOutputFile& GetOutputFile() { return m_outputFile; }

    // The kind's name, and the name of this picture for the user.
    std::wstring GetKindDisplayName() const override;
    std::wstring GetTypeName() const override;
    CSize GetNaturalSize() const override;
    bool GetPixelSize(CSize& size) const;
    void InitialiseInRect(const CRect& rect);
    void RecalcBounds() override;
    void ApplyScale(const O2DLtScale& scale) override;

    // The first frame (a picture box without one) in the scaled box; the
    // layer effects and the hit bitmap are made from it too.
    void DrawShape(OrvelGDI::CRenderContext& rc) override;
    // The effects (or the shape), then the children.
    int Render(OrvelGDI::CRenderContext& rc) override;

    DrawObject* GetCacheObject() override { return this; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

private:
    CRect GetScaledBox() const;

    Kernel::CPtr<AnimatedGIFResource> m_resource;
    WebOutputFile m_outputFile;
};
