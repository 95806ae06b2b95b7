#pragma once
// A document resource whose bytes are parsed into a picture on first use:
// Picture has Load(bytes) → bool and GetBBox(). Loading linked bytes, or
// replacing them, drops the parsed picture.

#include "platform/graphics/pictures/DocResource.h"

#include <memory>
#include <mutex>

namespace OrvelGDI {

template <class Picture>
class ParsedResource : public DocResource {
public:
    ParsedResource() = default;
    explicit ParsedResource(CGDIResourceManager* manager) : DocResource(manager) {}
    ParsedResource(const ParsedResource& other) : IPropHandler(other), DocResource(other) {}

    // As DocResource::Create, and false when the bytes are not such a picture.
    bool Create(const std::filesystem::path& fileName, bool embed, const Filter::tagImportInfo* info = nullptr) override
    {
        return DocResource::Create(fileName, embed, info) && GetPicture() != nullptr;
    }
    // The picture; null when the data is missing or not such a picture.
    const Picture* GetPicture()
    {
        // Loading tells OnDataChanged, which takes the lock: load first.
        const bool loaded = IsLoaded() || LoadResource();
        std::lock_guard lock(m_mutex);
        if (!m_parsed) {
            m_parsed = true;
            auto picture = std::make_unique<Picture>();
            if (loaded && picture->Load(GetResourceData()))
                m_picture = std::move(picture);
        }
        return m_picture.get();
    }
    // The picture's box; empty without one.
    CRect GetBBox()
    {
        const Picture* picture = GetPicture();
        return picture ? picture->GetBBox() : CRect();
    }
    void Unload() override
    {
        std::lock_guard lock(m_mutex);
        m_picture.reset();
        m_parsed = false;
    }

protected:
    void OnDataChanged() override { Unload(); }

private:
    std::mutex m_mutex;
    std::unique_ptr<Picture> m_picture;
    bool m_parsed = false;
};

} // namespace OrvelGDI
