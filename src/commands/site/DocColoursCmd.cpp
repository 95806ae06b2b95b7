#include "commands/site/DocColoursCmd.h"

#include "commands/CmdHints.h"
#include "document/core/KendrelDoc.h"
#include "document/records/DocColours.h"

namespace {
const wchar_t* const kDocColoursKey = L"DocColours";
}

DocColoursCmd::DocColoursCmd(KendrelDoc* document, const DocColours& colours)
    : m_held(colours.Clone()), m_document(document)
{
}

DocColoursCmd::~DocColoursCmd() = default;

DocColours* DocColoursCmd::CurrentColours(const KendrelDoc& document)
{
    return dynamic_cast<DocColours*>(document.GetKeyedObject(kDocColoursKey));
}

void DocColoursCmd::Swap()
{
    if (!m_document)
        return;
    DocColours* current = CurrentColours(*m_document);
    Kernel::CPtr<DocColours> previous = current ? current->Clone() : nullptr;
    if (!m_held) {
        m_document->SetKeyedObject(kDocColoursKey, nullptr);
    } else {
        // The document keeps a copy of its own.
        auto colours = std::make_unique<DocColours>();
        colours->Assign(*m_held);
        m_document->SetKeyedObject(kDocColoursKey, std::move(colours));
    }
    m_held = previous;
    m_document->OnHint(CmdHint::kColoursChanged, nullptr);
}
