#include "commands/site/CmdCopyDocumentSchemeTable.h"

#include "attributes/ColourScheme.h"
#include "document/core/KendrelDoc.h"

#include <memory>
#include <string>

// Out of line: the list of counted schemes needs the whole scheme class.
CmdCopyDocumentSchemeTable::CmdCopyDocumentSchemeTable(const KendrelDoc* source, KendrelDoc* target)
    : m_source(source), m_target(target)
{
}

CmdCopyDocumentSchemeTable::~CmdCopyDocumentSchemeTable() = default;

int CmdCopyDocumentSchemeTable::IndexOfScheme(const KendrelDoc& document, const std::wstring& name)
{
    for (int i = 0; i < document.GetSchemeCount(); ++i)
        if (const auto* scheme = dynamic_cast<const ColourScheme*>(document.GetScheme(i)); scheme && scheme->GetName() == name)
            return i;
    return -1;
}

namespace {

// The table holds a counted scheme by a reference of its own, taken as it
// accepts the scheme (which it always does: a scheme has properties).
std::unique_ptr<CObject> TableEntry(const Kernel::CPtr<ColourScheme>& scheme)
{
    return std::unique_ptr<CObject>(scheme.get());
}

} // namespace

void CmdCopyDocumentSchemeTable::Copy()
{
    if (!m_source || !m_target)
        return;
    for (int i = 0; i < m_source->GetSchemeCount(); ++i) {
        const auto* scheme = dynamic_cast<const ColourScheme*>(m_source->GetScheme(i));
        if (!scheme)
            continue;
        std::wstring name = scheme->GetName();
        for (int counter = 1;; ++counter) {
            const int at = IndexOfScheme(*m_target, name);
            if (at < 0) {
                Kernel::CPtr<ColourScheme> copy = scheme->Clone();
                copy->SetName(name);
                if (m_target->AddScheme(TableEntry(copy)))
                    m_added.push_back(copy);
                break;
            }
            const auto* there = dynamic_cast<const ColourScheme*>(m_target->GetScheme(at));
            // The same scheme (its name included) is there already.
            if (there && there->IsEqual(*scheme))
                break;
            name = scheme->GetName() + L"_" + std::to_wstring(counter);
        }
    }
}

void CmdCopyDocumentSchemeTable::Undo()
{
    if (!m_target)
        return;
    for (const auto& scheme : m_added)
        for (int i = 0; i < m_target->GetSchemeCount(); ++i)
            if (m_target->GetScheme(i) == scheme.get()) {
                m_target->RemoveScheme(i);
                break;
            }
}

void CmdCopyDocumentSchemeTable::Redo()
{
    if (!m_target)
        return;
    for (const auto& scheme : m_added)
        if (IndexOfScheme(*m_target, scheme->GetName()) < 0)
            m_target->AddScheme(TableEntry(scheme));
}
