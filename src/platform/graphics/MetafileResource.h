#pragma once
// A document resource holding a metafile picture (classic or enhanced),
// parsed on first use.

#include "platform/graphics/CMetafile.h"
#include "platform/graphics/pictures/DocResource.h"

#include <memory>
#include <mutex>

namespace OrvelGDI {

class MetafileResource : public DocResource {
    VT_DECLARE_SERIAL(MetafileResource)

public:
    MetafileResource() = default;
    explicit MetafileResource(CGDIResourceManager* manager) : DocResource(manager) {}
    MetafileResource(const MetafileResource& other) : IPropHandler(other), DocResource(other) {}

    int GetType() const override { return kTypeMetafile; }
    DocResource* Clone() const override { return new MetafileResource(*this); }
    // As DocResource::Create, and false when the file is not a metafile.
    bool Create(const std::filesystem::path& fileName, bool embed, const Filter::tagImportInfo* info = nullptr) override;

    // The picture; null when the data is missing or not a metafile.
    const CMetafile* GetMetafile();
    // The picture's size in document units from the origin; empty without one.
    CRect GetBBox();
    void Unload() override;
    const char* GetRuntimeClassName() const override { return "MetafileResource"; }

protected:
    void OnDataChanged() override { Unload(); }

private:
    std::mutex m_mutex;
    std::unique_ptr<CMetafile> m_metafile;
    bool m_parsed = false;
};

} // namespace OrvelGDI
