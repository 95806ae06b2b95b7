#pragma once
// A site document's own story root: the document answers the root's
// questions through a host kept with the root, so the root lives exactly as
// long as the document keeps it.

#include "platform/story/ObjectFactory.h"
#include "text/StoryRoot.h"

#include <memory>

class KendrelDoc;

class DocumentStoryRootHost : public IStoryRootHost {
public:
    explicit DocumentStoryRootHost(KendrelDoc& document) : m_document(document) {}
    CObject* GetDocumentObject() const override;
    // The document keeps its schemes in a list, not one archived object.
    CObject* GetColourSchemeTable() const override { return nullptr; }
    void* GetResourceManager() const override;
    void* GetMailMergeProvider() const override { return nullptr; }

private:
    KendrelDoc& m_document;
};

namespace detail {
// Built before the root that points at it.
struct DocumentStoryRootHostHolder {
    explicit DocumentStoryRootHostHolder(KendrelDoc& document) : host(document) {}
    DocumentStoryRootHost host;
};
} // namespace detail

class DocumentStoryRoot : private detail::DocumentStoryRootHostHolder, public StoryRoot {
public:
    explicit DocumentStoryRoot(KendrelDoc& document);
    ~DocumentStoryRoot() override;
    Story::ObjectFactory* GetObjectFactory() const { return m_objectFactory.get(); }

    // Every document made from now on owns one; the program does this once at start-up.
    static void Install();

private:
    Kernel::CPtr<Story::ObjectFactory> m_objectFactory;
};
