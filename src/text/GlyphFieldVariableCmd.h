#pragma once
// Edits a variable store as one undoable step: adds, removes, changes and
// renames variables, and carries the changes into the document's text
// (renamed fields, refreshed values). Removing a variable deletes its
// fields; that deletion is a text step of its own, handed to the host on
// the first run, so undoing both brings the fields back.

#include "platform/story/CCmd.h"

#include <functional>
#include <string>
#include <vector>

namespace Story {
class CRoot;
}

class GlyphFieldVariableStore;

class GlyphFieldVariableCmd {
public:
    static constexpr wchar_t kDescription[] = L"Edit variables";
    using StepSink = std::function<void(Story::CCmd*)>;

    GlyphFieldVariableCmd(Story::CRoot* root, GlyphFieldVariableStore& store, int scope);

    void AddVariable(const std::wstring& name, const std::wstring& value);
    void RemoveVariable(const std::wstring& name);
    void ChangeVariable(const std::wstring& name, const std::wstring& value);
    void RenameVariable(const std::wstring& oldName, const std::wstring& newName);

    // The first run; the deletion of removed variables' fields goes to the sink.
    void Do(const StepSink& sink);
    void Undo() { Run(nullptr); }
    void Redo() { Run(nullptr); }

private:
    enum Operation { kAdd = 0, kRemove = 1, kChange = 2, kRename = 3 };
    struct Change {
        Operation operation;
        std::wstring first, second;
    };
    // Applies the list and keeps its inverse, last first.
    void Run(const StepSink* sink);

    Story::CRoot* m_root;
    GlyphFieldVariableStore& m_store;
    int m_scope;
    std::vector<Change> m_changes;
};
