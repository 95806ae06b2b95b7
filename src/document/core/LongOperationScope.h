#pragma once
// Makes a long operation the document's current one for the life of the
// scope, then puts back the one that was current before (operations nest:
// an export may open a document of its own).
#include "document/core/KendrelDoc.h"

class LongOperationScope {
public:
    LongOperationScope(KendrelDoc& document, CKD6Progress* operation)
        : m_document(document), m_previous(document.GetCurrentLongOp())
    {
        document.SetCurrentLongOp(operation);
    }
    ~LongOperationScope() { m_document.SetCurrentLongOp(m_previous); }
    LongOperationScope(const LongOperationScope&) = delete;
    LongOperationScope& operator=(const LongOperationScope&) = delete;

private:
    KendrelDoc& m_document;
    CKD6Progress* m_previous;
};
