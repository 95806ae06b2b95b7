#pragma once
// How the site proves to two search engines ("Google", then "Bing") that it
// is the owner's: by a verification file the site carries, or by a meta
// element in the home page's head, or not at all. Kept by the document under
// "SiteValidationInfo".
#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"
#include "web/export/resources/FileResource.h"

#include <array>
#include <memory>
#include <string>

class SiteValidationInfo : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNCREATE(SiteValidationInfo)

public:
    enum Engine { kGoogle = 0, kBing = 1, kEngineCount = 2 };
    enum Kind : int { kNone = 0, kFile = 1, kMetaTag = 2 };
    struct Verification {
        int kind = kNone;
        Kernel::CPtr<FileResource> file;
        std::wstring metaTag;
    };

    SiteValidationInfo() = default;
    SiteValidationInfo(const SiteValidationInfo& other) : IPropHandler(), CObject() { Assign(other); }
    SiteValidationInfo& operator=(const SiteValidationInfo&) = delete;
    ~SiteValidationInfo() override;

    void Assign(const SiteValidationInfo& other);
    // Kinds and meta tags equal, and files both absent or equal resources.
    bool IsSame(const SiteValidationInfo& other) const;
    std::unique_ptr<SiteValidationInfo> Clone() const { return std::make_unique<SiteValidationInfo>(*this); }

    const Verification& Get(Engine engine) const { return m_engines[engine]; }
    Verification& Get(Engine engine) { return m_engines[engine]; }

    // Per engine: "<Engine>Type" by name ("None", "File", "MetaTag"; none
    // is written only when the bag writes every value), "<Engine>File" and
    // "<Engine>MetaTag".
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "SiteValidationInfo"; }

private:
    std::array<Verification, kEngineCount> m_engines;
};
