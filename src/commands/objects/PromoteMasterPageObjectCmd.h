#pragma once
// Promoting master-page objects: page-owned copies of selected master
// objects go onto a page, tied to their sources by promotion links, which
// hide the master's own objects there. Reverting deletes such copies and
// shows the master's objects again. Registering and unregistering the links
// is the whole undoable state; the copies come and go through an insertion
// and a deletion of the same undo step.
#include "commands/SelectionCmd.h"
#include "document/Selection.h"
#include "objects/Symbiote.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <vector>

class KendrelDoc;
class Layer;
class Spread;

class PromoteMasterPageObjectCmd : public SelectionCmd {
public:
    // The hints the views get.
    enum Hint : int { kAll = 1, kMasterObjectsChanged = 59 };

    // The copies go onto `target`, a layer of the page's spread; `owner`
    // keeps the links.
    PromoteMasterPageObjectCmd(KendrelDoc* document, Layer* target, DrawObject* owner);
    std::wstring GetDescription(int) const override { return L"Promote Master Page Object"; }
    // The selection holds master objects, each entry with the index of the
    // page (of the target's spread) under which its master is drawn.
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

    const Selection& GetNewObjects() const { return m_newObjects; }
    const std::vector<Kernel::CPtr<Symbiote>>& GetLinks() const { return m_links; }

    // Carries a master's objects to where the master is drawn under a page
    // of the spread: the page's place less the master's own page place;
    // the identity for a page the spread does not have.
    static O2DLtGeneral MasterPlacementTransform(const Spread* spread, int page, const Spread* master);
    // Registration of a link with its owner and its two objects.
    static void Register(Symbiote& link);
    static void Unregister(Symbiote& link);

private:
    void Hints() const;

    std::vector<Kernel::CPtr<Symbiote>> m_links;
    Layer* m_target;
    DrawObject* m_owner;
    Selection m_newObjects;
    KendrelDoc* m_document;
};

class RevertMasterPageObjectCmd : public SelectionCmd {
public:
    explicit RevertMasterPageObjectCmd(KendrelDoc* document) : m_document(document) {}
    // Reverts the copy of one link chosen by the user.
    RevertMasterPageObjectCmd(KendrelDoc* document, Symbiote* link);
    std::wstring GetDescription(int) const override { return L"Revert Master Page Object"; }
    // The selection holds promoted copies: they are deleted, and the links
    // that tie them to their sources go.
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    void Run(bool registering);

    std::vector<Kernel::CPtr<Symbiote>> m_links;
    KendrelDoc* m_document;
};
