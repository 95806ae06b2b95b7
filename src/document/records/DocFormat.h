#pragma once
// A kind of publication the shared publishing code knows: a named page size,
// a format kind and the measures of its margins, gaps and label layouts.
// DocFormats lists those of the "Publication Types" settings key beside the
// built-in page sizes.
#include "document/PageSize.h"
#include "document/PageSizes.h"

#include <memory>
#include <string>
#include <vector>

class OCRegistry;

class DocFormat : public CObject {
public:
    DocFormat() = default;
    DocFormat(int kind, int subKind, const std::wstring& name, const PageSize& size, int type, int gap = 0,
              int e = 0, int f = 0);
    DocFormat(const DocFormat& other) : CObject() { CopyFrom(other); }
    DocFormat& operator=(const DocFormat& other)
    {
        CopyFrom(other);
        return *this;
    }
    // Every field; the name only when the other's is not empty.
    virtual void CopyFrom(const DocFormat& other);
    virtual std::unique_ptr<DocFormat> Clone() const { return std::make_unique<DocFormat>(*this); }

    // Kind codes 72 to 81, type codes 1 to 5, and the layout codes that keep
    // a label layout single-page.
    void SetCodes(int kindCode, int typeCode, int layoutCode);
    // A comma-separated list: the three codes, then the measures (large
    // categories: width, height and gap). True when the codes read.
    bool Parse(const std::wstring& text, bool large);
    // A measure: bare digits count twentieths of a point, anything else is
    // a number with its unit; the result is in document units.
    static int ParseMeasure(const std::wstring& text);

    int kind = 2;
    PageSize pageSize;
    bool firstMark = true;
    bool secondMark = false;
    int type = 0;
    int subKind = 0;
    int gap = 0;
    int a = -1, b = -1, c = -1, d = -1;
    int e = 0, f = 0;
    bool flag = true;
    int g = 0, h = 0;
    std::wstring name;
};

class DocFormats : public std::vector<DocFormat*> {
public:
    DocFormats();
    virtual ~DocFormats();
    DocFormats(const DocFormats&) = delete;
    DocFormats& operator=(const DocFormats&) = delete;

    // Each category below "Publication Types", each sub-key of it, each
    // value: one format named after the value. Formats that do not parse
    // are left out.
    virtual void Load(OCRegistry& registry);
    const PageSizes& GetPageSizes() const { return m_pageSizes; }

private:
    PageSizes m_pageSizes;
};
