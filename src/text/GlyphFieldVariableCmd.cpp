#include "text/GlyphFieldVariableCmd.h"

#include "text/GlyphFieldVariableStore.h"
#include "text/VariableVisitors.h"

#include <algorithm>

GlyphFieldVariableCmd::GlyphFieldVariableCmd(Story::CRoot* root, GlyphFieldVariableStore& store, int scope)
    : m_root(root), m_store(store), m_scope(scope)
{
}

void GlyphFieldVariableCmd::AddVariable(const std::wstring& name, const std::wstring& value)
{
    m_changes.push_back({kAdd, name, value});
}

void GlyphFieldVariableCmd::RemoveVariable(const std::wstring& name)
{
    m_changes.push_back({kRemove, name, {}});
}

void GlyphFieldVariableCmd::ChangeVariable(const std::wstring& name, const std::wstring& value)
{
    m_changes.push_back({kChange, name, value});
}

void GlyphFieldVariableCmd::RenameVariable(const std::wstring& oldName, const std::wstring& newName)
{
    m_changes.push_back({kRename, oldName, newName});
}

void GlyphFieldVariableCmd::Do(const StepSink& sink)
{
    Run(&sink);
}

void GlyphFieldVariableCmd::Run(const StepSink* sink)
{
    std::vector<Change> inverse;
    std::vector<std::wstring> changed;
    for (const Change& change : m_changes) {
        std::wstring old;
        switch (change.operation) {
        case kAdd:
            m_store.Set(change.first, change.second);
            inverse.push_back({kRemove, change.first, {}});
            break;
        case kRemove:
            m_store.Lookup(change.first, old);
            inverse.push_back({kAdd, change.first, old});
            // Only the first run deletes fields: undo and redo of that text step bring them back.
            if (sink && m_root)
                if (Kernel::CPtr<Story::CCmd> removal = VariableVisitors::Remove(*m_root, change.first, m_scope); removal && *sink)
                    (*sink)(removal.get());
            m_store.Remove(change.first);
            break;
        case kChange:
            m_store.Lookup(change.first, old);
            inverse.push_back({kChange, change.first, old});
            changed.push_back(change.first);
            m_store.Set(change.first, change.second);
            break;
        case kRename:
            inverse.push_back({kRename, change.second, change.first});
            m_store.Rename(change.first, change.second);
            if (m_root)
                VariableVisitors::Rename(*m_root, change.first, change.second, m_scope);
            break;
        }
    }
    if (m_root)
        for (const std::wstring& name : changed)
            VariableVisitors::Update(*m_root, name, m_scope);
    std::reverse(inverse.begin(), inverse.end());
    m_changes = std::move(inverse);
}
