#include "objects/text/ArtTextConnection.h"

#include "objects/text/ArtTextObject.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"

ArtTextConnection::ArtTextConnection(ArtTextObject* object)
    : TreeConnection(object, false), m_object(object), m_story(object->GetStory(0)),
      m_layout(object->GetTextLayout(0)), m_column(object->GetColumn(0))
{
    m_root = m_story ? m_story->GetRoot() : nullptr;
    m_storyIndex = m_root ? m_root->IndexOf(m_story.get()) : -1;
}

ArtTextConnection::~ArtTextConnection() = default;

bool ArtTextConnection::IsUnchanged() const
{
    return TreeConnection::IsUnchanged() && m_story && m_story->GetRoot() == m_root;
}

void ArtTextConnection::Capture()
{
    if (m_story && m_layout && m_column)
        m_object->ReleaseText();
    TreeConnection::Capture();
}

void ArtTextConnection::Restore()
{
    TreeConnection::Restore();
    if (!m_story || !m_layout || !m_column)
        return;
    if (m_root)
        m_root->Insert(0, m_story.get());
    m_object->AdoptText(m_story, m_layout, m_column);
}

void ArtTextConnection::DeleteObject()
{
    ReleaseText();
    TreeConnection::DeleteObject();
}

void ArtTextConnection::ReleaseText()
{
    m_column.reset();
    m_layout.reset();
    m_story.reset();
}
