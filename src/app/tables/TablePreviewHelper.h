#pragma once
// The live sample of a table format that the table dialogs show: a private
// table object, never part of a page, rebuilt only when the kind of sample
// or the binding changes; a change of format only re-formats it.
#include "platform/geometry/CRect.h"

#include <memory>
#include <string>
#include <vector>

class KendrelDoc;
class TableObject;
namespace Table {
class TableFormat;
}

class TablePreviewHelper {
public:
    static constexpr int kTableKind = 0;
    // A sample table: five columns of 80000 units, five rows of 25000.
    static constexpr int kSampleSize = 5;
    static constexpr int kColumnStep = 80000;
    static constexpr int kRowStep = 25000;
    static constexpr unsigned kSampleTextId = 5888;

    explicit TablePreviewHelper(KendrelDoc* document);
    virtual ~TablePreviewHelper();
    TablePreviewHelper(const TablePreviewHelper&) = delete;
    TablePreviewHelper& operator=(const TablePreviewHelper&) = delete;

    // Shows the format in a sample of the kind with the binding. False, with
    // no sample, for the calendar kinds (1 to 3): they need the calendar
    // builders.
    bool UpdatePreview(int kind, const Table::TableFormat* format, int binding);
    // The sample takes its table's size and is drawn again.
    void FitPreview();

    TableObject* GetSample() const { return m_sample.get(); }
    KendrelDoc* GetDocument() const { return m_document; }
    int GetKind() const { return m_kind; }
    int GetBinding() const { return m_binding; }
    // The box a new sample is made in (the window's client area).
    void SetPreviewBounds(const CRect& bounds) { m_bounds = bounds; }

    // The 25 pieces of the sample text, row by row.
    static std::vector<std::wstring> SampleTexts();

protected:
    // The window takes a new sample (null when there is none) and draws.
    virtual void OnSampleChanged() {}
    virtual void OnSampleRedraw() {}

private:
    void DropSample();
    bool BuildTableSample(const Table::TableFormat* format);

    std::unique_ptr<TableObject> m_sample;
    KendrelDoc* m_document;
    int m_kind = 0;
    int m_binding = 0;
    CRect m_bounds{0, 0, kSampleSize * kColumnStep, kSampleSize * kRowStep};
};
