#include "text/CrossRefTable.h"

#include "platform/story/CRoot.h"
#include "text/ICrossRefField.h"

#include <algorithm>

ICrossRefField::~ICrossRefField()
{
    if (m_table)
        m_table->RemoveResult(this);
}

CrossRefTable::~CrossRefTable()
{
    for (const auto& result : m_results)
        result->field->m_table = nullptr;
}

CrossRefResult& CrossRefTable::GetOrAddResult(ICrossRefField* field)
{
    for (const auto& result : m_results)
        if (result->field == field)
            return *result;
    // A field belongs to one document's table at a time.
    if (field->m_table && field->m_table != this)
        field->m_table->RemoveResult(field);
    field->m_table = this;
    auto result = std::make_unique<CrossRefResult>();
    result->field = field;
    m_results.push_back(std::move(result));
    return *m_results.back();
}

void CrossRefTable::RemoveResult(ICrossRefField* field)
{
    auto it = std::find_if(m_results.begin(), m_results.end(),
                           [field](const auto& result) { return result->field == field; });
    if (it == m_results.end())
        return;
    field->m_table = nullptr;
    m_results.erase(it);
}

bool CrossRefTable::RefreshPending()
{
    bool changed = false;
    // A field may leave the table while it resolves: walk a copy of the list.
    std::vector<ICrossRefField*> fields;
    for (const auto& result : m_results)
        fields.push_back(result->field);
    for (ICrossRefField* field : fields) {
        auto it = std::find_if(m_results.begin(), m_results.end(),
                               [field](const auto& result) { return result->field == field; });
        if (it != m_results.end() && (*it)->state == CrossRefResult::kPending && field->UpdateIfPending(**it))
            changed = true;
    }
    return changed;
}

void CrossRefTable::UpdateAll()
{
    if (m_root)
        m_root->FullUpdate(false);
    std::vector<ICrossRefField*> changed;
    std::vector<ICrossRefField*> fields;
    for (const auto& result : m_results)
        fields.push_back(result->field);
    for (ICrossRefField* field : fields) {
        auto it = std::find_if(m_results.begin(), m_results.end(),
                               [field](const auto& result) { return result->field == field; });
        if (it != m_results.end() && field->Refresh(**it))
            changed.push_back(field);
    }
    if (changed.empty())
        return;
    for (ICrossRefField* field : changed)
        if (field->GetCrossRefTable() == this)
            field->MarkForComposition();
    if (m_root)
        m_root->FullUpdate(false);
}

bool CrossRefTable::AreAllUpToDate() const
{
    return std::all_of(m_results.begin(), m_results.end(),
                       [](const auto& result) { return result->field->IsUpToDate(*result); });
}

std::wstring CrossRefTable::GetUpdateDescription() const
{
    return AreAllUpToDate() ? L"All cross-references are up to date."
                            : L"Update any text cross-references that need it.";
}
