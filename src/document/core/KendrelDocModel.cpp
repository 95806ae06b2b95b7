// Change of the document's page model: the content of every page is held
// page-relative while the old model's spreads go and the new model builds
// its own, then put back page by page.
#include "document/core/IDocModel.h"
#include "document/core/KendrelDoc.h"
#include "platform/classlib/CObject.h"

namespace {

constexpr int kHintRefreshAll = 1;
constexpr int kHintSelectionGone = 5;
constexpr int kHintPageSizeChanging = 34;

const char* ModelClassName(int kind)
{
    switch (kind) {
    case 1:
        return "DocModelSingle";
    case 2:
        return "DocModelMultiple";
    case 3:
        return "DocModelFolding";
    case 4:
        return "DocModelSpecialFolding";
    default:
        return nullptr;
    }
}

} // namespace

void KendrelDoc::ChangeDocModel(int kind, int subKind, const PageSize* size, bool portrait, bool force)
{
    Lock lock(m_lock);
    if (kind == m_modelType && subKind == m_modelSubType && !force && m_docModel)
        return;
    const char* className = ModelClassName(kind);
    std::unique_ptr<CObject> made = className ? CRuntimeClass::CreateObject(className) : nullptr;
    auto* model = dynamic_cast<IDocModel*>(made.get());
    // An unknown kind leaves the document as it was rather than without pages.
    if (!model)
        return;
    made.release();
    std::unique_ptr<IDocModel> next(model);

    OnHint(kHintSelectionGone, nullptr);
    OnHint(kHintPageSizeChanging, nullptr);
    std::unique_ptr<IPageContent> content;
    if (m_docModel)
        content = m_docModel->CapturePageContent();
    m_docModel.reset();
    RemoveAllSpreads();
    RemoveAllMasterSpreads();

    m_modelType = kind;
    m_modelSubType = subKind;
    next->SetSubKind(subKind);
    SetDocModel(std::move(next));
    m_docModel->RebuildPages(size, portrait, content.get());
    // Settings tied to the old pages (print and PDF settings, the PDF
    // slides) start again.
    NotifyPageModelListeners(nullptr);
    OnHint(kHintRefreshAll, nullptr);
}
