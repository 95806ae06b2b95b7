#include "platform/story/CRoot.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/story/CFactory.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CSpell.h"

#include <algorithm>

namespace Story {

VT_IMPLEMENT_DYNAMIC(CRoot, CObject)

namespace {
const wchar_t kStyleSheetKey[] = L"StyleSheet";
const wchar_t kStoryKey[] = L"Story";
} // namespace

CRoot::CRoot(CFactory* factory, int unitsPerInch)
    : m_factory(factory), m_unitsPerInch(unitsPerInch), m_styleSheet(factory->NewStyleSheet())
{
}

CRoot::~CRoot()
{
    for (const auto& story : m_stories)
        Release(*story);
}

bool CRoot::Append(CStory* story)
{
    return Insert(m_stories.size(), story);
}

bool CRoot::Insert(size_t index, CStory* story)
{
    if (!story || story->m_root || index > m_stories.size())
        return false;
    story->m_root = this;
    story->SetStyleSheet(m_styleSheet.get());
    m_stories.emplace(m_stories.begin() + index, story);
    return true;
}

bool CRoot::Remove(CStory* story)
{
    auto it = std::find(m_stories.begin(), m_stories.end(), story);
    if (it == m_stories.end())
        return false;
    Kernel::CPtr<CStory> keep = *it;  // the caller may hold no reference
    m_stories.erase(it);
    Release(*keep);
    GetEventRouter().Fire({CEventRouter::kStoryDeleted, nullptr, {}, keep.get()});
    return true;
}

int CRoot::IndexOf(const CStory* story) const
{
    auto it = std::find(m_stories.begin(), m_stories.end(), story);
    return it == m_stories.end() ? -1 : int(it - m_stories.begin());
}

void CRoot::Release(CStory& story)
{
    story.m_root = nullptr;
    m_spelled.erase(&story);
}

namespace {

// Takes the root's lock when there is one.
class OptionalLock {
public:
    explicit OptionalLock(std::recursive_mutex* lock) : m_lock(lock)
    {
        if (m_lock)
            m_lock->lock();
    }
    ~OptionalLock()
    {
        if (m_lock)
            m_lock->unlock();
    }
    OptionalLock(const OptionalLock&) = delete;
    OptionalLock& operator=(const OptionalLock&) = delete;

private:
    std::recursive_mutex* m_lock;
};

} // namespace

void CRoot::FullUpdate(bool force)
{
    OptionalLock lock(m_lock);
    for (const auto& story : m_stories)
        for (size_t i = 0; i < story->GetLayoutCount(); ++i)
            if (force || !story->GetLayout(i)->IsValid()) {
                if (force)
                    story->GetLayout(i)->Invalidate();
                story->GetLayout(i)->Compose();
            }
}

void CRoot::FastUpdate()
{
    FullUpdate(false);
}

bool CRoot::PartialUpdate(bool)
{
    OptionalLock lock(m_lock);
    bool composed = false;
    for (const auto& story : m_stories)
        for (size_t i = 0; i < story->GetLayoutCount(); ++i)
            if (!story->GetLayout(i)->IsValid()) {
                story->GetLayout(i)->Compose();
                composed = true;
            }
    return composed || SpellNextStory();
}

bool CRoot::SpellNextStory()
{
    if (!m_spellCheck || !m_spell)
        return false;
    for (const auto& story : m_stories) {
        uint64_t& spelled = m_spelled[story.get()];
        if (spelled == story->GetTextStamp())
            continue;
        spelled = story->GetTextStamp();
        m_spell->CheckStory(*story);
        return true;
    }
    return false;
}

void CRoot::Uncompose()
{
    OptionalLock lock(m_lock);
    for (const auto& story : m_stories)
        for (size_t i = 0; i < story->GetLayoutCount(); ++i)
            story->GetLayout(i)->Uncompose();
}

void CRoot::Reinit()
{
    Adopt({}, m_factory->NewStyleSheet());
}

void CRoot::Adopt(std::vector<Kernel::CPtr<CStory>> stories, Kernel::CPtr<CStyleSheet> sheet)
{
    for (const auto& story : m_stories)
        Release(*story);
    m_stories.clear();
    m_styleSheet = std::move(sheet);
    for (const auto& story : stories)
        Append(story.get());
}

namespace {

// The bodies of notes come back into the root after the stories that hold them.
void AddNoteBodies(std::vector<Kernel::CPtr<CStory>>& stories)
{
    for (size_t i = 0; i < stories.size(); ++i)
        for (const auto& [offset, object] : stories[i]->GetPlaceHolders())
            if (const auto* note = dynamic_cast<const CGlyphNote*>(object.get()))
                stories.emplace_back(note->GetBody());
}

} // namespace

void CRoot::Serialize(CArchive& ar)
{
    PrepareArchive(ar);
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        m_styleSheet->Serialize(ar);
        // As in the property form, a note's body is stored with its note.
        std::vector<CStory*> stored;
        for (const auto& story : m_stories)
            if (!story->IsNote())
                stored.push_back(story.get());
        ar.WriteCount(stored.size());
        for (CStory* story : stored)
            story->Serialize(ar);
        return;
    }
    if (schema != kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    Kernel::CPtr<CStyleSheet> sheet = m_factory->NewStyleSheet();
    sheet->Serialize(ar);
    // A story record takes at least its version, text and two counts.
    const uint64_t count = ar.ReadCount(4);
    std::vector<Kernel::CPtr<CStory>> stories;
    stories.reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
        Kernel::CPtr<CStory> story = m_factory->NewStory();
        story->Serialize(ar);
        stories.push_back(std::move(story));
    }
    AddNoteBodies(stories);
    Adopt(std::move(stories), std::move(sheet));
}

void CRoot::SerializeMain(CArchive& ar, int)
{
    Serialize(ar);
}

bool CRoot::GetProperties(IClassProperty* node) const
{
    PrepareSession(node->GetSession());
    m_styleSheet->GetProperties(node->AddProperty(kStyleSheetKey));
    for (const auto& story : m_stories)
        if (!story->IsNote())  // a note's body is stored with its note
            story->GetProperties(node->AddProperty(kStoryKey));
    return true;
}

bool CRoot::SetProperties(IClassProperty* node)
{
    PrepareSession(node->GetSession());
    Kernel::CPtr<CStyleSheet> sheet = m_factory->NewStyleSheet();
    if (IClassProperty* item = node->GetChild(kStyleSheetKey))
        sheet->SetProperties(item);
    std::vector<Kernel::CPtr<CStory>> stories;
    for (IClassProperty* item : node->GetChildren(kStoryKey)) {
        Kernel::CPtr<CStory> story = m_factory->NewStory();
        if (!story->SetProperties(item))
            return false;
        stories.push_back(std::move(story));
    }
    AddNoteBodies(stories);
    Adopt(std::move(stories), std::move(sheet));
    return true;
}

} // namespace Story
