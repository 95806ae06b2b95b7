#pragma once
// What other subsystems read of a link.

#include <cstdint>
#include <string>

namespace OrvelGDI {
class DocResource;
}

class IHyperlink {
public:
    virtual ~IHyperlink() = default;
    virtual int32_t GetType() const = 0;
    // Copies of the link string.
    virtual std::wstring GetURL() const = 0;
    virtual std::wstring GetEmail() const = 0;
    // The page id of a page or HTML-page link, the page number of an anchor
    // link, else 0.
    virtual int32_t GetPageId() const = 0;
    // The file of a file link (no reference is added), else null.
    virtual OrvelGDI::DocResource* GetFileResource() const = 0;
};
