#pragma once
// Switches the document-wide display of variables by name: sets the show
// variables option of every layout of every story of a root, and has the
// layouts of stories that hold a variable field compose again.

namespace Story {
class CRoot;
}

class ShowVariableVisitor {
public:
    explicit ShowVariableVisitor(bool show) : m_show(show) {}
    void Visit(Story::CRoot& root);

private:
    bool m_show;
};
