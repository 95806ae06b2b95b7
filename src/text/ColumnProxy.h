#pragma once
// The program's text column: every column the text engine makes is one (the
// factory map gives it for the engine's column class). It is the engine's
// column plus the HTML code fragments the user attaches to a text column.

#include "platform/story/CColumn.h"
#include "web/export/code/HTMLAnnotationListOwner.h"

class ColumnProxy : public Story::CColumn, public HTMLAnnotationListOwner {
    VT_DECLARE_DYNCREATE(ColumnProxy)
public:
    // Version of the record this class writes; 80 and 81 hold the column only.
    static constexpr int kSchema = 82;
    static constexpr int kFirstSchema = 80;

    ColumnProxy() = default;
    ColumnProxy(const ColumnProxy& other) = default;
    ColumnProxy& operator=(const ColumnProxy&) = delete;

    // A new column copied from this one, fragments included.
    Kernel::CPtr<Story::CColumn> Clone() const override { return Kernel::CPtr<Story::CColumn>(new ColumnProxy(*this)); }
    CObject* GetOwnerObject() override { return this; }

    // Own version, the column's record, then the fragments. Records from
    // before the version (below 80) are refused with a bad-schema error.
    void Serialize(CArchive& ar) override;
    // The column's properties, then the fragments'.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "ColumnProxy"; }
};
