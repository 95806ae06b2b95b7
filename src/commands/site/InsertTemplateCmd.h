#pragma once
// "Insert Template Page": chosen pages of a design template (a second,
// loaded site) become new pages at the end of the site, with their page
// properties, objects, the master pages they use and the template's colour
// schemes; the copies' page links are re-aimed at the site's pages. Masters
// brought in from a template keep a key naming it, so that a later insertion
// can share them (mode kCompareMasters) instead of copying them again.
#include "commands/DocumentCmd.h"
#include "document/PagePosition.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AddWebPageCmd;
class CmdCopyDocumentSchemeTable;
class KendrelDoc;
class Spread;
class WebTree;

class InsertTemplateCmd : public DocumentCmd {
public:
    enum Mode : int { kCopyMasters = 0, kCompareMasters = 1, kNoMasters = 2 };

    InsertTemplateCmd(KendrelDoc* source, KendrelDoc* target);
    ~InsertTemplateCmd() override;
    std::wstring GetDescription(int) const override { return L"Insert Template Page"; }
    void Do() override;
    void Undo() override;
    void Redo() override;

    void SetMode(int mode) { m_mode = mode; }
    // A folder removed from the front of the template's path in its keys.
    void SetRootToStrip(std::wstring root) { m_rootToStrip = std::move(root); }
    // The template group word in front of every key.
    void SetKeyPrefix(std::wstring prefix) { m_keyPrefix = std::move(prefix); }
    // A page of the template to insert, in order; null is ignored.
    void AddSourcePage(WebTree* node);

    // The page name a template's blank page ("___blank") arrives with.
    static const wchar_t* BlankPageName() { return L"Blank Page"; }

private:
    // A master of the site whose key this command cleared: swapping puts the
    // key back, swapping again clears it.
    struct MasterKeySwap {
        Spread* master;
        std::wstring key;
        void Swap();
    };
    using SpreadMap = std::map<const Spread*, Spread*>;

    void BuildIndexes();
    // False when the run must stop (a master could not be brought in).
    bool InsertPage(WebTree* chosen, SpreadMap& copied);
    // The site's master for the template's master: shared or new; null when
    // none can be had.
    Spread* ImportMaster(Spread* master, SpreadMap& copied);
    void MastersHint(int hint) const;
    bool IsKeyedAtConstruction(const Spread* master) const;

    KendrelDoc* m_source; // not owned
    KendrelDoc* m_target; // not owned
    int m_mastersAtConstruction = 0;
    int m_mode = kCopyMasters;
    bool m_undone = false;
    bool m_done = false;
    std::wstring m_keyPrefix;
    std::wstring m_rootToStrip;
    std::unique_ptr<CmdCopyDocumentSchemeTable> m_schemes;
    std::vector<Spread*> m_keyedAtConstruction; // not owned
    std::vector<WebTree*> m_chosen;             // nodes of the source
    std::map<std::wstring, Spread*> m_mastersByKey;
    std::vector<PagePosition> m_masterPositions;
    std::vector<MasterKeySwap> m_keySwaps;
    std::vector<Kernel::CPtr<AddWebPageCmd>> m_pageCommands;
    // The site's template key before the run, exchanged on undo and redo.
    std::wstring m_siteKey;
};
