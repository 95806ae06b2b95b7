#pragma once
// The navigation settings of one site-tree node as one undoable step: each
// group a setter named is exchanged with the node on do, undo and redo.
#include "commands/DocumentCmd.h"

#include <string>

class KendrelDoc;
class WebTree;

class WebTreeCmd : public DocumentCmd {
public:
    enum Group : unsigned { kInNavigation = 1, kSeparators = 2, kNavDescription = 4 };
    WebTreeCmd(KendrelDoc* document, WebTree* node) : m_document(document), m_node(node) {}
    std::wstring GetDescription(int) const override { return L"Set Web Page Properties"; }

    void SetInNavigation(bool on);
    void SetSeparators(bool before, bool after);
    void SetNavDescription(const std::wstring& text);
    virtual bool HasChanges() const { return m_groups != 0; }

    void Do() override { Apply(); }
    void Undo() override { Apply(); }
    void Redo() override { Apply(); }

protected:
    virtual void Apply();
    void Hint() const;
    KendrelDoc* GetDocument() const { return m_document; }
    WebTree* GetNode() const { return m_node; }

private:
    KendrelDoc* m_document; // not owned
    WebTree* m_node;        // not owned
    unsigned m_groups = 0;
    bool m_inNavigation = true;
    bool m_separatorBefore = false;
    bool m_separatorAfter = false;
    std::wstring m_navDescription;
};
