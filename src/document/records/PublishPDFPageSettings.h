#pragma once
// One slide of the document's PDF slideshow: the page it shows, how it comes
// in and for how long, the page's layers it leaves out and a sound or media
// file of its own.
#include "platform/classlib/CArchive.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IClassProperty;

class PublishPDFPageSettings {
public:
    explicit PublishPDFPageSettings(int page = 0) : pageIndex(page) {}

    bool operator==(const PublishPDFPageSettings& other) const = default;
    std::unique_ptr<PublishPDFPageSettings> Clone() const { return std::make_unique<PublishPDFPageSettings>(*this); }
    bool IsLayerExcluded(int layer) const;

    void Serialize(CArchive& ar);
    void GetProperties(IClassProperty* bag) const;
    void SetProperties(IClassProperty* bag);

    int32_t pageIndex = 0;
    int32_t transition = 0; // 0: the document's default transition
    float duration = 0.0f;  // seconds; 0: the document's default duration
    std::vector<int32_t> excludedLayers;
    std::wstring mediaPath;
};
