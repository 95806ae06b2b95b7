#pragma once
// The root of a document's stories (or an asset's): built with the
// program's story factory in document units, it answers the engine's
// questions about the document: the current text selection of this root
// (only on the main thread), the merge provider, and what archives and
// property sessions need before stories go through them.

#include "platform/story/CRoot.h"
#include "text/IStoryRoot.h"
#include "text/IStoryRootHost.h"
#include "text/TocDefinitions.h"

#include <memory>
#include <thread>

class CrossRefTable;

class StoryRoot : public Story::CRoot, public IStoryRoot {
public:
    static constexpr int kUnitsPerInch = 72000;

    // The host (the document) is not owned and may be null (an asset's
    // root); so may the object factory.
    StoryRoot(IStoryRootHost* host, void* objectFactory);
    ~StoryRoot() override;

    IStoryRootHost* GetHost() const { return m_host; }
    // The last result of every cross-reference field of the document's text.
    CrossRefTable& GetCrossRefTable() { return *m_crossRefs; }
    // The document's contents definitions.
    TocDefinitions& GetTocDefinitions() { return m_tocs; }
    // Spelling as you type from the setting "AutoSpell Enabled" (section "Settings", off when unset).
    void ApplySpellSetting();
    void* GetObjectFactory() const { return m_objectFactory; }

    // The thread that may ask for the current selection: the one that made
    // the first root, unless set.
    static void SetMainThread(std::thread::id id);
    // Where the windows' selections are; not owned, null until the GUI sets it.
    static void SetSelectionSource(const IActiveSelectionSource* source);

    // With the story editor open and the focus outside the main window, the
    // editor's selection when it shows this root's text; else the page
    // view's when it does; null on any other thread.
    Story::CSelection* GetActiveSelection() const override;
    void* GetMailMergeProvider() const override;
    // The colour-scheme table is known to the archive already, so text
    // colours refer to it instead of copying it.
    void PrepareArchive(CArchive& ar) const override;
    // The session gets the document and its resource manager.
    void PrepareSession(IPropSession* session) const override;

    // One pass of the clean-up before the document stores itself, from the
    // last story to the first: a text object that holds a layout's first
    // column but lies on no spread (and stands in no text) is taken out of
    // its tree; a layout without columns is dropped; a story left without
    // layouts (and not the body of a note still in text) is removed. Stops
    // at the first change and answers false; true when nothing was left to
    // do. The document repeats it until true.
    bool PurgeOrphanStories();

private:
    bool Owns(const Story::CSelection* selection) const;

    IStoryRootHost* m_host;
    void* m_objectFactory;
    std::unique_ptr<CrossRefTable> m_crossRefs;
    TocDefinitions m_tocs;
};
