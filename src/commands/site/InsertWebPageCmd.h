#pragma once
// Puts a ready-made spread (a page dragged in from the assets) into the
// document: as a new page next to a reference page in the site's tree,
// with the master spreads it brings, or as a new master page. While the
// command stands undone it holds the spread and those masters.
#include "commands/DocumentCmd.h"

#include <vector>

class KendrelDoc;
class Spread;

class InsertWebPageCmd : public DocumentCmd {
public:
    enum Position : int { kBefore = 0, kAfter = 1, kLastChild = 2 };

    // The command takes the spread and the master spreads over. Whether the
    // masters come along is the setting "AssetPageDragMaster" under
    // "Directories" (true when missing).
    InsertWebPageCmd(KendrelDoc* document, Spread* spread, Spread* reference, int position, bool asMaster,
                     std::vector<Spread*> masterSpreads);
    ~InsertWebPageCmd() override;

    std::wstring GetDescription(int) const override { return L"Insert Web Page"; }
    void SetBringMasters(bool on) { m_bringMasters = on; }
    int GetPageIndex() const { return m_pageIndex; }

    void Do() override;
    void Undo() override;
    void Redo() override { Do(); }

private:
    bool BringsMasters() const;
    void PagesHint(int hint) const;

    KendrelDoc* m_document; // not owned
    Spread* m_spread;       // owned while out of the document
    Spread* m_reference;    // not owned
    int m_position;
    int m_pageIndex = -1;
    bool m_bringMasters = true;
    bool m_asMaster;
    bool m_inDocument = false;
    bool m_prepared = false;
    std::vector<Spread*> m_masters; // owned while out of the document
};
