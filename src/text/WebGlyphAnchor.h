#pragma once
// An anchor in text with its web settings: whether the site's navigation
// lists it, and its title there.

#include "objects/AnchorInfo.h"
#include "platform/story/CGlyphAnchor.h"

class WebGlyphAnchor : public Story::CGlyphAnchor {
public:
    static constexpr char kClassName[] = "WebGlyphAnchor";

    WebGlyphAnchor() = default;
    WebGlyphAnchor(std::wstring name, const AnchorInfo& info) : CGlyphAnchor(std::move(name)), m_info(info) {}

    const AnchorInfo& GetAnchorInfo() const { return m_info; }
    void SetAnchorInfo(const AnchorInfo& info) { m_info = info; }
    // Same name and same settings.
    bool IsEqual(const WebGlyphAnchor& other) const { return GetName() == other.GetName() && m_info == other.m_info; }

    // The anchor's keys, then an "AnchorInfo" child with "IncludeAnchorInNav"
    // and "AnchorTitle".
    std::string GetStoredClassName() const override { return kClassName; }
    bool WriteProperties(IClassProperty* node) const override;
    // Documents of the older form keep the two keys on the anchor itself.
    bool ReadProperties(IClassProperty* node) override;

private:
    AnchorInfo m_info;
};
