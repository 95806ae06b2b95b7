#include "commands/site/SchemeCmd.h"

#include "attributes/ColourScheme.h"
#include "commands/CmdHints.h"
#include "document/core/KendrelDoc.h"

namespace {
const wchar_t* const kCurrentSchemeKey = L"CurrentScheme";
}

SchemeCmd::SchemeCmd(KendrelDoc* document, const ColourScheme& scheme, std::wstring description)
    : m_held(scheme.Clone()), m_document(document), m_description(std::move(description))
{
}

SchemeCmd::~SchemeCmd() = default;

ColourScheme* SchemeCmd::CurrentScheme(const KendrelDoc& document)
{
    return dynamic_cast<ColourScheme*>(document.GetKeyedObject(kCurrentSchemeKey));
}

void SchemeCmd::Swap()
{
    if (!m_document)
        return;
    ColourScheme* current = CurrentScheme(*m_document);
    Kernel::CPtr<ColourScheme> previous = current ? current->Clone() : nullptr;
    if (!m_held) {
        m_document->SetKeyedObject(kCurrentSchemeKey, nullptr);
    } else if (current) {
        // Copied into the scheme the document has, which others may hold.
        current->Assign(*m_held);
    } else {
        auto scheme = std::make_unique<ColourScheme>();
        scheme->Assign(*m_held);
        m_document->SetKeyedObject(kCurrentSchemeKey, std::move(scheme));
    }
    m_held = previous;
    m_document->OnHint(CmdHint::kColoursChanged, CurrentScheme(*m_document));
}
