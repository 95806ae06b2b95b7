#pragma once
// What a row of a site list (a file of the site file tree, a publish
// warning, a checker finding) knows of its item: it can show it, open the
// editor for it, and name the published files an edit may change (through
// the site file walk). Not an undoable command: the editors it opens make
// their own. Holds plain pointers to document objects; owned by its row and
// copied with Clone.
#include <memory>
#include <string>

class DrawObject;
class IWebEditHost;
class KendrelDoc;
class Spread;
class WebFileVisitor;

class WebEditCommand {
public:
    virtual ~WebEditCommand() = default;

    virtual std::unique_ptr<WebEditCommand> Clone() const { return std::make_unique<WebEditCommand>(*this); }
    virtual bool CanShow() const { return false; }
    virtual void Show(IWebEditHost&) {}
    virtual bool CanEdit() const { return false; }
    virtual void Edit(IWebEditHost&) {}
    virtual bool ListsFiles() const { return false; }
    virtual bool CanEditFromFiles() const { return false; }
    virtual void EditFromFiles(IWebEditHost& host)
    {
        if (CanEditFromFiles())
            Edit(host);
    }
    // Reports the item's own files to the walk, and nothing else.
    virtual void VisitFiles(WebFileVisitor&) {}
    virtual bool CanEditFromResources() const { return false; }
    virtual void EditFromResources(IWebEditHost& host) { Edit(host); }
};
