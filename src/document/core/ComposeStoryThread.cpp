#include "document/core/ComposeStoryThread.h"

#include "document/core/KendrelDoc.h"
#include "platform/story/CRoot.h"

bool ComposeStoryThread::ComposeStep()
{
    if (!m_document || !m_document->AreViewsIdle())
        return false;
    Story::CRoot* root = m_document->GetStoryRoot();
    return root && root->PartialUpdate(true);
}
