#include "document/core/DocThreadManager.h"

#include "document/core/ComposeStoryThread.h"
#include "document/core/KendrelDoc.h"

DocThreadManager::DocThreadManager(KendrelDoc* document)
    : m_document(document), m_compose(std::make_unique<ComposeStoryThread>(document))
{
    AddTask(m_compose.get());
}

DocThreadManager::~DocThreadManager()
{
    Abort();
    DetachTasks();
}

void DocThreadManager::AddTask(DocThread* task)
{
    if (!task)
        return;
    task->SetManager(this);
    m_tasks.push_back(task);
}

void DocThreadManager::DoWork()
{
    KendrelDoc::Lock lock(m_document->GetLock());
    while (!m_tasks.empty()) {
        bool done = true;
        for (DocThread* task : m_tasks) {
            if (m_abort)
                return;
            if (task->Step())
                done = false;
        }
        if (done)
            return;
    }
}

bool DocThreadManager::RunIdleStep()
{
    const bool more = m_compose->ComposeStep();
    m_document->FlushPendingMoves();
    return more;
}

void DocThreadManager::DetachTasks()
{
    for (DocThread* task : m_tasks)
        task->SetManager(nullptr);
    m_tasks.clear();
}
