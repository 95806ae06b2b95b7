#include "document/records/HintManager.h"

#include <algorithm>

HintObjectNotify::HintObjectNotify(void* frame, HintManager* manager) : m_frame(frame), m_manager(manager)
{
    if (m_manager)
        m_manager->Add(this);
}

HintObjectNotify::~HintObjectNotify()
{
    if (m_manager)
        m_manager->Remove(this);
}

namespace {
HintManager* g_hintManagerInUse = nullptr;
} // namespace

HintManager* HintManager::GetInUse()
{
    return g_hintManagerInUse;
}

void HintManager::SetInUse(HintManager* manager)
{
    g_hintManagerInUse = manager;
}

HintManager::~HintManager()
{
    if (g_hintManagerInUse == this)
        g_hintManagerInUse = nullptr;
    for (HintObjectNotify* observer : m_observers)
        observer->Detach();
}

void HintManager::Add(HintObjectNotify* observer)
{
    if (!observer)
        return;
    m_observers.push_back(observer);
    observer->m_manager = this;
}

void HintManager::Remove(HintObjectNotify* observer)
{
    auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (it != m_observers.end())
        m_observers.erase(it);
}

// From the end: an observer that removes itself only shifts those already called.
void HintManager::Broadcast(int hint, void* object)
{
    for (size_t i = m_observers.size(); i-- > 0;)
        if (i < m_observers.size())
            m_observers[i]->OnHint(hint, object);
}

void HintManager::NotifyViewActivated(void* view)
{
    for (size_t i = m_observers.size(); i-- > 0;)
        if (i < m_observers.size())
            m_observers[i]->OnViewActivated(view);
}

int HintManager::NotifyViewDeactivated(void* view)
{
    int result = 0;
    for (size_t i = m_observers.size(); i-- > 0;)
        if (i < m_observers.size())
            result = m_observers[i]->OnViewDeactivated(view);
    return result;
}
