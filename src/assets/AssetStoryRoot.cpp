#include "assets/AssetStoryRoot.h"

#include "platform/common/props/IPropSession.h"
#include "platform/story/CRoot.h"
#include "text/TextStoryFactory.h"

AssetStoryRoot::AssetStoryRoot() = default;

AssetStoryRoot::AssetStoryRoot(const AssetStoryRoot& other)
{
    std::lock_guard lock(other.m_lock);
    if (other.m_root)
        Ensure(other.m_document);
}

AssetStoryRoot::~AssetStoryRoot() = default;

Story::CRoot* AssetStoryRoot::Ensure(KendrelDoc* document)
{
    std::lock_guard lock(m_lock);
    if (!m_root) {
        m_root = std::make_unique<Story::CRoot>(GetTextStoryFactory(), kUnitsPerInch);
        m_root->SetCriticalSection(&m_lock);
        m_document = document;
    }
    return m_root.get();
}

void AssetStoryRoot::DropIfEmpty()
{
    std::lock_guard lock(m_lock);
    if (m_root && m_root->GetStoryCount() == 0)
        Release();
}

void AssetStoryRoot::Release()
{
    std::lock_guard lock(m_lock);
    m_root.reset();
    m_document = nullptr;
}

AssetStoryRoot::SessionScope::SessionScope(IPropSession* session, const AssetStoryRoot& root)
{
    Story::CRoot* own = root.Get();
    if (!session || !own)
        return;
    m_session = session;
    m_previous = session->GetStoryRoot();
    session->SetStoryRoot(own);
}

AssetStoryRoot::SessionScope::~SessionScope()
{
    if (m_session)
        m_session->SetStoryRoot(m_previous);
}
