#pragma once
// A share button: a small icon that the published page links to an outside
// service's submission address with the site's or the page's address filled
// in. Each service is a class of its own that supplies the link template,
// the service name and its stock icons; a user's own picture may replace the
// icon.
#include "objects/DrawObject.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/kernel/CRefCount.h"

#include <string>

class SocialNetworkingButton : public DrawObject {
    VT_DECLARE_SERIAL(SocialNetworkingButton)

public:
    static constexpr int kSchema = 1;
    enum ShareType : int { kShareSite = 0, kSharePage = 1, kShareFixed = 2 };
    enum ImageSize : int { kSmall = 0, kLarge = 1 };

    SocialNetworkingButton();
    SocialNetworkingButton(const SocialNetworkingButton& other);
    ~SocialNetworkingButton() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<SocialNetworkingButton>(*this); }
    int Accept(VisitorObject* visitor) override;
    void CopyFrom(const DrawObject& source) override;
    // The settings, the picture shared; then the draw object's copy.
    virtual void CopyButtonSettings(const SocialNetworkingButton& other);
    // The pictures themselves are not compared.
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    unsigned GetHtmlIdPrefixId() const override { return 3540; }
    const wchar_t* GetPopupMenuName() const override { return L"WebObjectPopupMenu"; }
    const char* GetEditToolName() const override { return "WebObjectEditTool"; }
    std::wstring GetTypeName() const override;
    std::wstring GetNameBase() const override;

    // The stock icon's pixels (750 units each), or the picture's with a custom image.
    CSize GetNaturalSize() const override;
    bool CanRotate() const override { return false; }
    bool CanFlip() const override { return false; }
    bool CanHaveEffects() const override { return false; }
    bool IsGraphicExportSafe() const override { return false; }
    bool PassesGroupCheck() const override { return false; }
    bool CanHaveFill() const override { return false; }
    bool CanHaveLine() const override { return false; }
    bool CanSelectLineEdges() const override { return false; }
    bool CanHaveDecoration() const override { return false; }
    bool AllowsBorderPage() const override { return false; }
    bool CanSubmitForm() const override { return false; }
    bool HasNoColourAttributes() const override { return true; }

    bool GetUseCustomImage() const { return m_useCustomImage; }
    // Clearing it puts the button back at its stock size at the origin.
    void SetUseCustomImage(bool on);
    const std::wstring& GetCustomImagePath() const { return m_customImagePath; }
    void SetCustomImagePath(std::wstring path) { m_customImagePath = std::move(path); }
    OrvelGDI::DocResource* GetCustomImage() const { return m_customImage.get(); }
    void SetCustomImage(OrvelGDI::DocResource* image) { m_customImage = image; }
    int GetShareType() const { return m_shareType; }
    void SetShareType(int type) { m_shareType = type; }
    int GetImageSize() const { return m_imageSize; }
    void SetImageSize(int size);

    // The service's markup with "%s" for the address, "%d" for width and
    // height and "%s" for the icon's address; empty here.
    virtual std::wstring GetLinkTemplate() const { return {}; }
    virtual std::wstring GetServiceName() const { return {}; }
    // The service's stock icon of the button's size; none here.
    virtual Kernel::CPtr<OrvelGDI::CLtBitmap> GetStockBitmap() const { return {}; }

    // The address shared (the site's, or the page's under it), escaped, in
    // the service's template with the icon's size and address.
    std::wstring BuildShareMarkup(const std::wstring& siteAddress, const std::wstring& pagePath, int width, int height,
                                  const std::wstring& imageAddress) const;
    // Every character that could end the address or change the markup
    // around it, percent-escaped ("%" first, so nothing is escaped twice).
    static std::wstring EscapeShareUrl(std::wstring_view text);

    // A stock icon keeps its size: only the place of the transform is taken.
    void Transform(const O2DLtBase& t, bool flag = false) override;
    void ApplyScale(const O2DLtScale& scale) override;
    void InitialiseInRect(const CRect& rect);
    void RecalcBounds() override;
    int Render(OrvelGDI::CRenderContext& rc) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

private:
    CRect GetNaturalBox() const;

    bool m_useCustomImage = false;
    std::wstring m_customImagePath;
    Kernel::CPtr<OrvelGDI::DocResource> m_customImage;
    int m_shareType = kShareSite;
    int m_imageSize = kSmall;
};
