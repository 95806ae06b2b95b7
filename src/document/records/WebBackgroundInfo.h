#pragma once
// The background of a page, a master page or the whole site: which of the
// three applies, a background colour, a colour for the page area, the
// pictures in drawing order, and the page area's top and bottom margins.
#include "attributes/IPageBackground.h"
#include "document/records/WebBackgroundImageInfo.h"
#include "platform/classlib/CObject.h"
#include "platform/common/OCUnit.h"
#include "platform/graphics/CColour.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <vector>

class WebBackgroundInfo : public CObject, public IPageBackground {
    VT_DECLARE_SERIAL(WebBackgroundInfo)

public:
    // Which background applies.
    enum Type : int32_t { kSite, kMaster, kOwn };
    // Documents before this version stored the older keys.
    static constexpr int kVersionNewKeys = 1550;
    // Up to this version the colours had flags of their own.
    static constexpr int kVersionColourFlags = 1551;

    WebBackgroundInfo();
    WebBackgroundInfo(const WebBackgroundInfo& other) : IPropHandler(), CObject() { CopyFrom(other); }
    WebBackgroundInfo& operator=(const WebBackgroundInfo& other)
    {
        CopyFrom(other);
        return *this;
    }
    ~WebBackgroundInfo() override;
    std::unique_ptr<WebBackgroundInfo> Clone() const { return std::make_unique<WebBackgroundInfo>(*this); }
    void CopyFrom(const WebBackgroundInfo& other);

    int32_t GetBackgroundType() const { return m_type; }
    // Values above 2 are ignored.
    void SetBackgroundType(int32_t type);
    const OrvelGDI::CColour* GetBackgroundColour() const { return m_colour.get(); }
    void SetBackgroundColour(const OrvelGDI::CColour* colour);
    const OrvelGDI::CColour* GetPageColour() const { return m_pageColour.get(); }
    void SetPageColour(const OrvelGDI::CColour* colour);

    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    // Null outside the list.
    WebBackgroundImageInfo* GetImageAt(int index) const;
    void AddImage(std::unique_ptr<WebBackgroundImageInfo> image) { m_images.push_back(std::move(image)); }
    void ClearImages() { m_images.clear(); }
    void CopyImagesFrom(const WebBackgroundInfo& other);

    OCUnit GetTopMargin() const { return m_topMargin; }
    void SetTopMargin(const OCUnit& value) { m_topMargin = value; }
    OCUnit GetBottomMargin() const { return m_bottomMargin; }
    void SetBottomMargin(const OCUnit& value) { m_bottomMargin = value; }

    bool IsEqual(const WebBackgroundInfo& other, int colourCompare = 2) const;
    std::unique_ptr<IPageBackground> ClonePageBackground() const override { return Clone(); }
    bool IsSamePageBackground(const IPageBackground& other) const override;
    void TakeOlderPageBackground(OlderPageBackground& older) override;

    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WebBackgroundInfo"; }

private:
    void ReadOlderKeys(IClassProperty* bag);
    bool ReadImages(IClassProperty* bag);

    std::vector<std::unique_ptr<WebBackgroundImageInfo>> m_images;
    int32_t m_type = kSite;
    std::unique_ptr<OrvelGDI::CColour> m_colour;
    std::unique_ptr<OrvelGDI::CColour> m_pageColour;
    OCUnit m_topMargin{0.0, OCUnit::UnitId(5)};
    OCUnit m_bottomMargin{0.0, OCUnit::UnitId(5)};
};
