#pragma once
// How a link opens its target in a lightbox: size, caption and gallery, and a
// unique id of its own that a copy never shares.

#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <string>

class WebLightBoxInfo : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(WebLightBoxInfo)

public:
    static constexpr int32_t kDefaultWidth = 600;
    static constexpr int32_t kDefaultHeight = 400;
    // IsSame flag: leave out the unique id.
    static constexpr unsigned kIgnoreUniqueId = 0x40;

    WebLightBoxInfo();
    WebLightBoxInfo(const WebLightBoxInfo& other) : WebLightBoxInfo() { Assign(other); }
    WebLightBoxInfo& operator=(const WebLightBoxInfo& other)
    {
        Assign(other);
        return *this;
    }
    // Copies size, caption and gallery, then takes a fresh unique id.
    void Assign(const WebLightBoxInfo& other);

    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    void SetSize(int32_t width, int32_t height)
    {
        m_width = width;
        m_height = height;
    }
    const std::wstring& GetUniqueId() const { return m_uniqueId; }
    const std::wstring& GetCaption() const { return m_caption; }
    void SetCaption(std::wstring caption) { m_caption = std::move(caption); }
    const std::wstring& GetGallery() const { return m_gallery; }
    void SetGallery(std::wstring gallery) { m_gallery = std::move(gallery); }

    bool IsSame(const WebLightBoxInfo& other, unsigned flags) const;
    bool HasDefaultSize() const { return m_width == kDefaultWidth && m_height == kDefaultHeight; }
    // The rev attribute the site's lightbox script reads, quotes included.
    void BuildRevAttribute(std::wstring& text, bool withSize, bool withId) const;

    // Kept in the property form only: the archive record has no fields.
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WebLightBoxInfo"; }

    // Eight lower-case hexadecimal digits.
    static std::wstring NewUniqueId();

private:
    int32_t m_width = kDefaultWidth;
    int32_t m_height = kDefaultHeight;
    std::wstring m_uniqueId;
    std::wstring m_caption;
    std::wstring m_gallery;
};
