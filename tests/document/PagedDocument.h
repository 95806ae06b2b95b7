#pragma once
// A document of the multiple-page model with its default pages and one page
// more after the first, on the first master.
#include "document/DocModelMultiple.h"
#include "document/PagePosition.h"
#include "document/RegisterDocumentClasses.h"
#include "document/core/KendrelDoc.h"

#include <memory>

namespace vt::test {

inline DocModelMultiple* MakePagedDocument(KendrelDoc& doc)
{
    RegisterDocumentClasses();
    auto owned = std::make_unique<DocModelMultiple>();
    DocModelMultiple* model = owned.get();
    doc.SetDocModel(std::move(owned));
    model->CreateDefaultPages();
    model->InsertPages(1, nullptr, doc.GetMasterSpread(0));
    return model;
}

} // namespace vt::test
