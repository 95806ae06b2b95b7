#include "commands/pages/PageNumberCmd.h"

#include "attributes/PageNumberFormat.h"
#include "commands/CmdHints.h"
#include "document/DocModel.h"
#include "document/Page.h"
#include "document/core/KendrelDoc.h"

namespace {
enum : int { kNumberingChanged = 75 };
}

PageNumberCmd::PageNumberCmd(KendrelDoc* document, int pageIndex, const PageNumberFormat* format)
    : m_document(document), m_pageIndex(pageIndex),
      m_format(format ? std::make_unique<PageNumberFormat>(*format) : nullptr)
{
}

PageNumberCmd::~PageNumberCmd() = default;

void PageNumberCmd::Do()
{
    auto* model = m_document ? dynamic_cast<DocModel*>(m_document->GetDocModel()) : nullptr;
    Page* page = model ? model->GetPage(m_pageIndex, false) : nullptr;
    if (!page)
        return;
    std::unique_ptr<PageNumberFormat> current =
        page->GetNumbering() ? std::make_unique<PageNumberFormat>(*page->GetNumbering()) : nullptr;
    page->SetNumbering(m_format.get());
    m_format = std::move(current);
    m_document->OnHint(CmdHint::kPathChanged, nullptr);
    m_document->OnHint(kNumberingChanged, nullptr);
}
