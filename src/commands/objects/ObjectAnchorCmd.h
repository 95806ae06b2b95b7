#pragma once
// Names or removes the anchor of the one selected object, and rewrites the
// links that point at it (renamed with it, or on removal left alone,
// deleted, or sent to the anchor's page). The link rewriting lives with the
// published-site classes above this library: they register a maker for it
// at start-up; without one only the anchor changes.
#include "commands/SelectionCmd.h"

#include <functional>
#include <memory>
#include <string>

class AnchorInfo;
class KendrelDoc;
class Spread;

class ObjectAnchorCmd : public SelectionCmd {
public:
    // One recorded change of the document's links, swapped in and out.
    class LinkUpdate {
    public:
        virtual ~LinkUpdate() = default;
        virtual void RecordAnchorRename(Spread* spread, std::wstring oldName, std::wstring newName) = 0;
        virtual void RecordAnchorRemoval(Spread* spread, std::wstring name, bool deleteLinks, bool keepPage) = 0;
        // Collects the links and puts the rewritten ones in.
        virtual void Prepare() = 0;
        virtual void Apply() = 0;
        virtual void Revert() = 0;
    };
    using LinkUpdateMaker = std::function<std::unique_ptr<LinkUpdate>(KendrelDoc*)>;
    static void SetLinkUpdateMaker(LinkUpdateMaker maker);

    // Rename: the name and anchor settings to give the object.
    ObjectAnchorCmd(std::wstring name, std::unique_ptr<AnchorInfo> info);
    // Removal: what happens to the links to the anchor.
    ObjectAnchorCmd(bool deleteLinks, bool redirectLinks);
    ~ObjectAnchorCmd() override;

    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    void Swap(DrawObject& object);

    bool m_removal;
    bool m_swapInfo;
    std::wstring m_name; // after each run, the name that was replaced
    std::unique_ptr<AnchorInfo> m_info;
    bool m_deleteLinks = false;
    bool m_redirectLinks = false;
    std::unique_ptr<LinkUpdate> m_links;
};
