#include "text/DocumentStoryRoot.h"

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
    : DocumentStoryRootHostHolder(document), StoryRoot(&host, nullptr)
{
    ApplySpellSetting();
}

void DocumentStoryRoot::Install()
{
    KendrelDoc::SetStoryRootMaker(
        [](KendrelDoc& document) -> std::unique_ptr<Story::CRoot> { return std::make_unique<DocumentStoryRoot>(document); });
}
