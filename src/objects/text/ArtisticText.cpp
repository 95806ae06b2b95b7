#include "objects/text/ArtisticText.h"

#include "objects/text/ArtTextLayout.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/text/StoryRootScope.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/story/CColumn.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/BaseLayout.h"
#include "text/ReadNodeObject.h"
#include "text/TextStoryFactory.h"

namespace {

Kernel::CPtr<Story::CLayout> NewArtisticLayout()
{
    Kernel::CPtr<BaseLayout> layout(new ArtTextLayout);
    layout->ApplyShowOptions();
    layout->SetIsArtistic(true);
    return layout;
}

} // namespace

ArtisticText::~ArtisticText()
{
    Release();
}

void ArtisticText::Create(Story::CRoot* root)
{
    Kernel::CPtr<Story::CStory> story = GetTextStoryFactory()->NewStory();
    if (root)
        root->Append(story.get());
    Adopt(story, NewArtisticLayout(), GetTextStoryFactory()->NewColumn());
}

void ArtisticText::Adopt(Kernel::CPtr<Story::CStory> story, Kernel::CPtr<Story::CLayout> layout,
                         Kernel::CPtr<Story::CColumn> column)
{
    Release();
    if (!story || !layout || !column)
        return;
    m_story = story;
    m_layout = layout;
    m_column = column;
    if (!m_layout->GetStory())
        m_story->AppendLayout(m_layout.get());
    m_layout->SetIsArtistic(true);
    m_column->SetArtistic(true);
    m_layout->AppendColumn(m_column.get());
    m_layout->Invalidate();
}

void ArtisticText::Release()
{
    if (m_layout && m_column)
        m_layout->RemoveColumn(m_column.get());
    if (m_story) {
        if (m_layout)
            m_story->RemoveLayout(m_layout.get());
        m_story->RemoveFromRoot();
    }
    m_column.reset();
    m_layout.reset();
    m_story.reset();
}

void ArtisticText::CopyFrom(const ArtisticText& other)
{
    if (&other == this)
        return;
    if (!other.IsWhole()) {
        Release();
        return;
    }
    Kernel::CPtr<Story::CStory> story = other.m_story->Clone();
    if (Story::CRoot* root = other.m_story->GetRoot())
        root->Append(story.get());
    Adopt(story, other.m_layout->BaseClone(), other.m_column->Clone());
}

bool ArtisticText::IsEqual(const ArtisticText& other) const
{
    if ((m_story == nullptr) != (other.m_story == nullptr) || (m_story && !m_story->IsEqual(*other.m_story)))
        return false;
    return (m_layout == nullptr) == (other.m_layout == nullptr) && (!m_layout || m_layout->IsEqual(*other.m_layout));
}

void ArtisticText::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        bool whole = IsWhole();
        OCFF::SerializeAsBool(ar, whole);
        if (whole) {
            ar.WriteObject(m_story.get());
            m_layout->Story::CLayout::Serialize(ar);
            m_column->Serialize(ar);
        }
        return;
    }
    bool whole = false;
    OCFF::SerializeAsBool(ar, whole);
    if (!whole) {
        Release();
        return;
    }
    Kernel::CPtr<Story::CStory> story(
        static_cast<Story::CStory*>(ar.ReadNewObject(Story::CStory::GetThisClass())));
    if (!story)
        ar.ThrowArchive(CArchiveException::genericException);
    Kernel::CPtr<Story::CLayout> layout = NewArtisticLayout();
    layout->Story::CLayout::Serialize(ar);
    Kernel::CPtr<Story::CColumn> column = GetTextStoryFactory()->NewColumn();
    column->Serialize(ar);
    if (Story::CRoot* root = StoryRootScope::Current())
        root->Append(story.get());
    Adopt(story, layout, column);
}

void ArtisticText::WriteProperties(IClassProperty* bag) const
{
    if (!IsWhole())
        return;
    WritePropertyObject(bag, L"Story", m_story.get());
    PutChildProperties(bag, L"Layout", *m_layout);
    WritePropertyObject(bag, L"Column", m_column.get());
}

bool ArtisticText::ReadProperties(IClassProperty* bag)
{
    Kernel::CPtr<Story::CStory> story;
    Kernel::CPtr<Story::CColumn> column;
    if (IClassProperty* node = bag->GetChild(L"Story"))
        story = ReadNodeObject<Story::CStory>(node);
    if (IClassProperty* node = bag->GetChild(L"Column"))
        column = ReadNodeObject<Story::CColumn>(node);
    // A story that already has a layout belongs to another object.
    if (!story || story->GetLayoutCount() != 0)
        return false;
    Kernel::CPtr<Story::CLayout> layout = NewArtisticLayout();
    story->AppendLayout(layout.get());
    GetChildProperties(bag, L"Layout", *layout);
    if (Story::CRoot* root = StoryRootScope::RootFor(bag); root && !story->GetRoot())
        root->Append(story.get());
    Adopt(story, layout, column ? column : GetTextStoryFactory()->NewColumn());
    return true;
}
