#pragma once
// The root of a set of stories (a document's, or an asset's): the stories in
// order, the style sheet they share, the factory every story and column is
// made with, the unit of its measures, and the lock its readers and writers
// take. The root holds its stories; each story knows its root.
//
// The root does not take the lock itself: callers hold it across a walk or
// an edit (GetCriticalSection).

#include "platform/classlib/CObject.h"
#include "platform/common/font/OCFontMap.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/story/CEventRouter.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"

#include <mutex>
#include <unordered_map>

class IPropSession;
#include <vector>

namespace Story {

class CFactory;
class CHyphenator;
class CSelection;
class CSpell;

class CRoot : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNAMIC(CRoot)
public:
    static constexpr int kSchema = 1;

    // The factory is not owned and must outlive the root; measures are in
    // units of 1/unitsPerInch inch.
    CRoot(CFactory* factory, int unitsPerInch);
    ~CRoot() override;
    CRoot(const CRoot&) = delete;
    CRoot& operator=(const CRoot&) = delete;

    CFactory* GetFactory() const { return m_factory; }
    int GetUnitsPerInch() const { return m_unitsPerInch; }
    // Not owned; null until set.
    void SetCriticalSection(std::recursive_mutex* lock) { m_lock = lock; }
    std::recursive_mutex* GetCriticalSection() const { return m_lock; }

    // A story is in one root at a time: adding one that has a root fails.
    // The story takes the root's style sheet.
    bool Append(CStory* story);
    bool Insert(size_t index, CStory* story);
    bool Remove(CStory* story);
    size_t GetStoryCount() const { return m_stories.size(); }
    CStory* GetStory(size_t index) const { return index < m_stories.size() ? m_stories[index].get() : nullptr; }
    // -1 when the story is not in this root.
    int IndexOf(const CStory* story) const;

    CStyleSheet* GetStyleSheet() const { return m_styleSheet.get(); }
    // Where the host hears of columns composed and stories removed. The
    // root's own router, unless the host sets one (not owned; null goes
    // back to the root's own).
    CEventRouter& GetEventRouter() const { return m_router ? *m_router : m_ownRouter; }
    void SetEventRouter(CEventRouter* router) { m_router = router; }
    // Empties the root: no story, an empty style sheet.
    void Reinit();

    // Composition, under the root's lock when it has one. FullUpdate
    // composes every layout; FastUpdate those an edit made invalid;
    // PartialUpdate (at idle) the same, answering whether any was; with
    // nothing left to compose and spelling on, it has the checker mark the
    // words of one story whose text changed since it was last checked.
    void FullUpdate(bool force = true);
    void FastUpdate();
    bool PartialUpdate(bool idle = true);
    // Empties every column of every layout.
    void Uncompose();

    // The host's spelling and hyphenation services; not owned, null when none.
    // A new checker checks every story again.
    void SetSpellChecker(CSpell* spell)
    {
        m_spell = spell;
        m_spelled.clear();
    }
    CSpell* GetSpellChecker() const { return m_spell; }
    void SetHyphenator(CHyphenator* hyphenator) { m_hyphenator = hyphenator; }
    CHyphenator* GetHyphenator() const { return m_hyphenator; }

    // The document's font substitutes, used when text is shaped; null for none.
    void SetFontMap(Kernel::CPtr<const OCFontMap> map) { m_fontMap = std::move(map); }
    const OCFontMap* GetFontMap() const { return m_fontMap.get(); }

    // Whether text is checked for spelling as it is typed.
    void SetIsSpellCheckEnabled(bool on) { m_spellCheck = on; }
    bool IsSpellCheckEnabled() const { return m_spellCheck; }

    // What the host answers: the text selection current for this root
    // (null when none), the data of merge fields, and the preparation of an
    // archive or a property session before stories go through it.
    virtual CSelection* GetActiveSelection() const { return nullptr; }
    virtual void* GetMailMergeProvider() const { return nullptr; }
    virtual void PrepareArchive(CArchive& ar) const { (void)ar; }
    virtual void PrepareSession(IPropSession* session) const { (void)session; }

    // Own version, the style sheet, the count, then each story's record.
    // Stories are made with the factory. A damaged record throws
    // CArchiveException and leaves the root as it was.
    void Serialize(CArchive& ar) override;
    // As Serialize; the kind of save is the caller's (1 for a document) and
    // changes nothing in the record.
    void SerializeMain(CArchive& ar, int type);
    // A "StyleSheet" child, then one "Story" child per story. Reading a
    // story that does not fit its text fails and leaves the root.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

private:
    // Takes the stories (in no root) and the sheet as the root's content.
    void Adopt(std::vector<Kernel::CPtr<CStory>> stories, Kernel::CPtr<CStyleSheet> sheet);
    void Release(CStory& story);
    bool SpellNextStory();

    CFactory* m_factory;
    int m_unitsPerInch;
    std::recursive_mutex* m_lock = nullptr;
    std::vector<Kernel::CPtr<CStory>> m_stories;
    Kernel::CPtr<CStyleSheet> m_styleSheet;
    bool m_spellCheck = false;
    CEventRouter* m_router = nullptr;
    CSpell* m_spell = nullptr;
    // The text stamp of each story when the checker last marked it.
    std::unordered_map<const CStory*, uint64_t> m_spelled;
    CHyphenator* m_hyphenator = nullptr;
    Kernel::CPtr<const OCFontMap> m_fontMap;
    mutable CEventRouter m_ownRouter;
};

} // namespace Story
