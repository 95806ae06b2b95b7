#pragma once
// The program's answer to objects met in rich text: pictures become the
// document's picture objects, anchored in the text by a GlyphObject, inline
// or floating as the text describes them. The document's story root makes
// one, which then serves readers as the default.
#include "platform/story/ObjectFactory.h"

#include <memory>

class DrawObject;
class KendrelDoc;

class KDObjectFactory : public Story::ObjectFactory {
public:
    explicit KDObjectFactory(KendrelDoc* document) : m_document(document) {}
    KendrelDoc* GetDocument() const { return m_document; }

    Kernel::CPtr<Story::CGlyphPlaceHolder> CreatePictureFromData(const std::string& data, const std::wstring& name,
                                                                 const Story::ObjectDescription& description) override;
    Kernel::CPtr<Story::CGlyphPlaceHolder> CreatePictureFromFile(const std::filesystem::path& path,
                                                                 const Story::ObjectDescription& description) override;
    Kernel::CPtr<Story::ObjectFactory> Clone() const override { return new KDObjectFactory(m_document); }

    // The object sized and anchored as described; null without an object.
    Kernel::CPtr<Story::CGlyphPlaceHolder> Wrap(std::unique_ptr<DrawObject> object,
                                                const Story::ObjectDescription& description) const;

private:
    KendrelDoc* m_document; // not owned
};
