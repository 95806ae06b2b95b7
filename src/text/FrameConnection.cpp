#include "text/FrameConnection.h"

#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/FrameLayout.h"
#include "text/ITextFrame.h"

#include <algorithm>

FrameConnection::FrameConnection(Tree* node, ITextFrame* frame) : TreeConnection(node, false), m_frame(frame)
{
    m_layout = frame ? frame->GetFrameLayout() : nullptr;
    if (!m_layout)
        return;
    m_story = m_layout->GetStory();
    m_root = m_story ? m_story->GetRoot() : nullptr;
    m_frameIndex = m_layout->IndexOfFrame(frame);
    if (m_frameIndex == 0 && m_layout->GetFrameCount() == 1 && m_root)
        m_storyIndex = m_story->GetIndex();
}

FrameConnection::~FrameConnection() = default;

bool FrameConnection::IsUnchanged() const
{
    if (!TreeConnection::IsUnchanged())
        return false;
    if (!m_layout)
        return true;
    if (m_storyIndex >= 0
        && (m_layout->GetStory() != m_story || m_story->GetRoot() != m_root || m_story->GetIndex() != m_storyIndex))
        return false;
    return m_layout->GetFrame(m_frameIndex) == m_frame;
}

void FrameConnection::Capture()
{
    if (m_layout) {
        m_layout->RemoveFrame(m_frame);
        if (m_storyIndex >= 0 && m_story) {
            // Keep both alive while out: the root and story no longer hold them.
            m_heldLayout.reset(m_layout);
            m_heldStory.reset(m_story);
            m_story->RemoveLayout(m_layout);
            if (m_root)
                m_root->Remove(m_story);
        }
    }
    TreeConnection::Capture();
}

void FrameConnection::Restore()
{
    TreeConnection::Restore();
    if (!m_layout)
        return;
    if (m_storyIndex >= 0 && m_heldStory) {
        m_story->AppendLayout(m_layout);
        if (m_root && !m_story->GetRoot())
            m_root->Insert(0, m_story);
        ReleaseText();
    }
    m_layout->InsertFrame(size_t(std::max(m_frameIndex, 0)), m_frame);
    if (m_frameIndex == 0)
        m_layout->Invalidate();
}

void FrameConnection::DeleteObject()
{
    ReleaseText();
    TreeConnection::DeleteObject();
}

void FrameConnection::ReleaseText()
{
    m_heldLayout.reset();
    m_heldStory.reset();
}
