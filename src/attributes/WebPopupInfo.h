#pragma once
// The pop-up window a link opens: its size and position where set, and which
// window parts it shows; it gives the feature text of the page's window.open.

#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <string>

struct CRect;

class WebPopupInfo : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(WebPopupInfo)

public:
    // Which numbers are set.
    enum ValidFlags : int32_t { kWidthValid = 1, kHeightValid = 2, kLeftValid = 4, kTopValid = 0x10 };
    // Window parts shown.
    enum ChromeFlags : int32_t {
        kDirectories = 1, kLocation = 2, kMenuBar = 4, kResizable = 8, kScrollBars = 0x10, kStatus = 0x20, kToolBar = 0x40,
    };

    WebPopupInfo() = default;
    WebPopupInfo(const WebPopupInfo& other) : IPropHandler(), CObject() { Assign(other); }
    WebPopupInfo& operator=(const WebPopupInfo& other)
    {
        Assign(other);
        return *this;
    }
    void Assign(const WebPopupInfo& other);

    int32_t width = 0;
    int32_t height = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t validFlags = 0;
    int32_t chromeFlags = 0;

    // Flags equal, and each number equal where it is set.
    bool IsSame(const WebPopupInfo& other) const;
    uint32_t GetHash() const;
    // "width=..,height=..,left=..,top=..,directories=yes,...,toolbar=no"; with
    // a size rectangle its width and height are used whatever the flags say.
    void BuildWindowFeatures(std::wstring& text, const CRect* size = nullptr) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WebPopupInfo"; }
};
