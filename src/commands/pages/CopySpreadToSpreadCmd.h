#pragma once
// Puts a page layout (a spread of no document, as the assets bring it) onto
// pages of a spread of the document: the target pages are cleared, the
// orientation matched, missing layers added, the masters the source pages
// show brought over, and copies of the source objects placed on the
// corresponding layers at the same place on the page. All of it runs as
// other commands of the same undo step; this one only holds them together.
#include "commands/DocumentCmd.h"

#include <memory>

class KendrelDoc;
class Spread;

class CopySpreadToSpreadCmd : public DocumentCmd {
public:
    // The command takes the source over and lets it go once copied.
    CopySpreadToSpreadCmd(Spread* source, Spread* target, int firstTargetPage, KendrelDoc* document,
                          bool copyMasters);
    ~CopySpreadToSpreadCmd() override;

    void Do() override;
    void Undo() override {}
    void Redo() override {}

    // Master spreads that show the same (the document's own when it has an
    // equal one, else a copy made in the document) are found once each.
    Spread* FindOrCopyMaster(Spread* master);

private:
    KendrelDoc* m_document; // not owned
    int m_firstTargetPage;
    std::unique_ptr<Spread> m_source;
    Spread* m_target; // not owned
    bool m_copyMasters;
};
