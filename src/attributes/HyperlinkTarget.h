#pragma once
// The window or frame a link opens in, and the frame page it shows.

#include "platform/classlib/CObject.h"
#include "platform/kernel/EnumNames.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <string>

class HyperlinkTarget : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(HyperlinkTarget)

public:
    enum Kind : int32_t { kSelf, kParent, kTop, kNew, kNamed, kIFrame, kDefault, kLightBox, kKindCount };

    explicit HyperlinkTarget(int32_t kind = kSelf, std::wstring frameName = {}, int32_t pageIndex = -1,
                             std::wstring pageName = {});
    HyperlinkTarget(const HyperlinkTarget& other) : IPropHandler(), CObject() { *this = other; }
    HyperlinkTarget& operator=(const HyperlinkTarget& other);

    int32_t GetKind() const { return m_kind; }
    void SetKind(int32_t kind) { m_kind = kind; }
    // The window or inline-frame name of kinds 4 and 5.
    const std::wstring& GetFrameName() const { return m_frameName; }
    void SetFrameName(std::wstring name) { m_frameName = std::move(name); }
    int32_t GetPageIndex() const { return m_pageIndex; }
    void SetPageIndex(int32_t index) { m_pageIndex = index; }
    const std::wstring& GetPageName() const { return m_pageName; }
    void SetPageName(std::wstring name) { m_pageName = std::move(name); }

    // Same kind; frame names (kinds 4, 5) equal ignoring case; same page
    // index; and page names equal ignoring case when the index is 0 or less.
    virtual bool IsEqual(const HyperlinkTarget& other) const;
    // The value of the HTML target attribute; empty for kind 6 (no attribute).
    std::wstring GetTargetString() const;
    // The target of the old text form: "", "_self", "_parent", "_top",
    // "_blank", "_lightbox", "-frame" (inline frame) or a window name.
    void SetFromTargetString(const std::wstring& text);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "HyperlinkTarget"; }

private:
    int32_t m_kind = kSelf;
    std::wstring m_frameName;
    int32_t m_pageIndex = -1;
    std::wstring m_pageName;
};

template <>
inline const wchar_t* const Kernel::EnumTraits<HyperlinkTarget::Kind>::c_names[] = {
    L"Self", L"Parent", L"Top", L"New", L"Named", L"IFrame", L"Default", L"LightBox", L""};
