#pragma once
// The stock icons of one share-button service, 16 and 32 pixels, read once
// each from the program's data folder ("bitmaps/SocialMedia/<size>/<file>")
// and shared by every button of the service; none when not installed.
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/kernel/CRefCount.h"

#include <mutex>
#include <string>

class ShareButtonIcons {
public:
    explicit ShareButtonIcons(const char* fileName) : m_fileName(fileName) {}
    void Load();
    // The 16-pixel icon for image size 0, else the 32-pixel one.
    Kernel::CPtr<OrvelGDI::CLtBitmap> Get(int imageSize) const { return imageSize == 0 ? m_small : m_large; }
    int GetLoadCount() const { return m_loads; }

    // The link around the icon: the service's address with the shared address
    // for "%s", then the icon's size and address, titled with the tip.
    static std::wstring LinkTemplate(const std::wstring& address, const std::wstring& tip);

private:
    Kernel::CPtr<OrvelGDI::CLtBitmap> Read(const char* size);

    const char* m_fileName;
    std::once_flag m_smallOnce, m_largeOnce;
    Kernel::CPtr<OrvelGDI::CLtBitmap> m_small, m_large;
    int m_loads = 0;
};
