#pragma once
// What a document gives its story root: itself for property sessions, its
// colour-scheme table (archived once, referred to by text colours), its
// graphics resource manager and its merge data provider. The document
// implements it.

#include <string>

class CObject;
class GlyphFieldVariableStore;

class IStoryRootHost {
public:
    virtual ~IStoryRootHost() = default;
    virtual CObject* GetDocumentObject() const = 0;
    // Null when the document has none.
    virtual CObject* GetColourSchemeTable() const = 0;
    virtual void* GetResourceManager() const = 0;
    virtual void* GetMailMergeProvider() const = 0;
    // The document's site variables; null for a document without.
    virtual GlyphFieldVariableStore* GetSiteVariables() const { return nullptr; }
    // The document's information that fields show (GlyphFieldDocInfo::Kind); empty when it has none.
    virtual std::wstring GetDocInfo(int kind) const
    {
        (void)kind;
        return {};
    }
};

// Where the current text selections are, as the windows know them; the GUI
// sets one for the process.
namespace Story {
class CSelection;
}

struct ActiveTextSelections {
    bool mainFrame = false;                 // the main window exists
    bool storyEditorOpen = false;
    bool foregroundInMainFrame = true;      // the focus is not in a window outside it
    Story::CSelection* storyEditor = nullptr;
    Story::CSelection* pageView = nullptr;
};

class IActiveSelectionSource {
public:
    virtual ~IActiveSelectionSource() = default;
    virtual ActiveTextSelections GetSelections() const = 0;
};
