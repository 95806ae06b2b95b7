#pragma once
// What the document's cross-reference table asks of a cross-reference field.
// A field registered with a table leaves it when it is destroyed, and a table
// destroyed first lets its fields go, so neither keeps a dangling pointer.

#include "text/CrossRefResult.h"

class CrossRefTable;

class ICrossRefField {
public:
    virtual ~ICrossRefField();

    // Resolves a pending result afresh; when it differs, stores it and marks
    // the field for composition. Whether it did.
    virtual bool UpdateIfPending(CrossRefResult& result) = 0;
    // Resolves afresh and stores the result; whether it differs from the old one.
    virtual bool Refresh(CrossRefResult& result) = 0;
    virtual bool IsUpToDate(const CrossRefResult& result) = 0;
    // Uncomposes the text at the field's place so its paragraph composes again.
    virtual void MarkForComposition() = 0;

    CrossRefTable* GetCrossRefTable() const { return m_table; }

private:
    friend class CrossRefTable;
    CrossRefTable* m_table = nullptr;
};
