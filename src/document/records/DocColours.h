#pragma once
// The site-wide link colours and the default page background. Shared by
// reference count between the document and the scheme it was read with.
#include "attributes/LegacyDocColours.h"
#include "document/core/ISiteColours.h"
#include "document/records/WebBackgroundInfo.h"
#include "platform/classlib/CObject.h"
#include "platform/graphics/CColour.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>

class ColourScheme;

class DocColours : public CObject,
                   public Kernel::CRefCount,
                   public virtual IPropHandler,
                   public ISiteColours,
                   public ILegacyDocColoursTarget {
    VT_DECLARE_SERIAL(DocColours)

public:
    enum Link : int { kHyperlink, kFollowed, kActive, kRollover, kLinkCount };

    // Blue links, a red rollover, a white background, no page colour.
    DocColours();
    // Every link colour slot 9 of the scheme, the background its slot 0
    // (the caller sets the final slots).
    explicit DocColours(ColourScheme* scheme);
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

    // Every link colour becomes a scheme colour of the scheme (its own slot
    // when it was one, else slot 9); so do the background and page colours
    // when set (slot 0 for a colour that was not a scheme colour).
    void ConvertToScheme(ColourScheme* scheme);
    // The scheme colours among these colours resolve against the (new) scheme.
    void UpdateSchemeColours(ColourScheme* scheme);

    bool AttachScheme(CObject* scheme, bool takeOver, std::vector<std::wstring>& slotNames) override;
    // Links from slots 5, 6, 8 and 9, the background from slot 7 and the page
    // colour from slot 10 unless the record said they were transparent, and
    // its background picture.
    void TakeLegacyColours(ColourScheme& scheme, const LegacyDocColours& legacy) override;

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
