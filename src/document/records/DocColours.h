#pragma once
// The site-wide link colours and the default page background. Shared by
// reference count between the document and the scheme it was read with.
#include "document/records/WebBackgroundInfo.h"
#include "platform/classlib/CObject.h"
#include "platform/graphics/CColour.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>

class DocColours : public CObject, public Kernel::CRefCount, public virtual IPropHandler {
    VT_DECLARE_SERIAL(DocColours)

public:
    enum Link : int { kHyperlink, kFollowed, kActive, kRollover, kLinkCount };

    // Blue links, a red rollover, a white background, no page colour.
    DocColours();
    DocColours(const DocColours&) = delete;
    DocColours& operator=(const DocColours&) = delete;
    ~DocColours() override;

    Kernel::CPtr<DocColours> Clone() const;
    void Assign(const DocColours& other);

    bool GetUnderlineLinks() const { return m_underline; }
    void SetUnderlineLinks(bool underline) { m_underline = underline; }

    // Null for a link outside the four.
    const OrvelGDI::CColour* GetLinkColour(int link) const;
    // Keeps a copy (none for null).
    void SetLinkColour(int link, const OrvelGDI::CColour* colour);
    // Takes the colour and hands back the one it replaces.
    std::unique_ptr<OrvelGDI::CColour> ReplaceLinkColour(int link, std::unique_ptr<OrvelGDI::CColour> colour);

    const WebBackgroundInfo* GetBackgroundInfo() const { return m_background.get(); }
    WebBackgroundInfo* GetBackgroundInfo() { return m_background.get(); }
    std::unique_ptr<WebBackgroundInfo> ReplaceBackgroundInfo(std::unique_ptr<WebBackgroundInfo> background);

    bool IsEqual(const DocColours& other) const;

    // Stores nothing: the document keeps these as named properties.
    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* bag) const override;
    // Bags without "BackgroundInfo" (older documents) keep the background
    // under separate keys; it is rebuilt from them.
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "DocColours"; }

private:
    void ReadOlderBackground(IClassProperty* bag);

    bool m_underline = false;
    std::unique_ptr<OrvelGDI::CColour> m_links[kLinkCount];
    std::unique_ptr<WebBackgroundInfo> m_background;
};
