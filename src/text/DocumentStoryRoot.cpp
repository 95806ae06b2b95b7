#include "text/DocumentStoryRoot.h"

#include "text/KDObjectFactory.h"

#include "document/core/KendrelDoc.h"

CObject* DocumentStoryRootHost::GetDocumentObject() const
{
    return &m_document;
}

void* DocumentStoryRootHost::GetResourceManager() const
{
    return m_document.GetResourceTable();
}

DocumentStoryRoot::DocumentStoryRoot(KendrelDoc& document)
    : DocumentStoryRootHostHolder(document), StoryRoot(&host, nullptr), m_objectFactory(new KDObjectFactory(&document))
{
    ApplySpellSetting();
    // The newest document's factory serves readers of rich text.
    Story::ObjectFactory::SetDefault(m_objectFactory.get());
}

DocumentStoryRoot::~DocumentStoryRoot()
{
    // A factory must not outlive the document it makes objects for.
    if (Story::ObjectFactory::GetDefault() == m_objectFactory.get())
        Story::ObjectFactory::SetDefault(nullptr);
}

void DocumentStoryRoot::Install()
{
    KendrelDoc::SetStoryRootMaker(
        [](KendrelDoc& document) -> std::unique_ptr<Story::CRoot> { return std::make_unique<DocumentStoryRoot>(document); });
}
