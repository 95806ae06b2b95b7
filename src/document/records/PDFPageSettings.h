#pragma once
// The document's PDF slideshow: its slides, in order, each naming the page
// it shows, and one media file for the whole show. By default, and after
// every reset, one slide per page in page order; the document keeps the
// slides in step with the pages it inserts and removes ("PDFPageSettings").
#include "document/core/IPDFPageSettings.h"
#include "document/core/IPageModelListener.h"
#include "document/records/PublishPDFPageSettings.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <string>
#include <vector>

class KendrelDoc;

class PDFPageSettings : public CObject,
                        public virtual IPropHandler,
                        public IPDFPageSettings,
                        public IPageModelListener {
    VT_DECLARE_SERIAL(PDFPageSettings)

public:
    static constexpr int kSchema = 2;

    PDFPageSettings() = default;

    // The document's slides; null in a document made without them.
    static PDFPageSettings* Of(const KendrelDoc& document);

    int GetCount() const override { return static_cast<int>(m_entries.size()); }
    // Null for an index outside the list.
    PublishPDFPageSettings* GetPage(int index) const;
    const std::wstring& GetMediaPathName() const override { return m_mediaPath; }
    void SetMediaPathName(std::wstring path) { m_mediaPath = std::move(path); }
    bool IsChanged() const { return m_changed; }
    void SetChanged(bool changed) { m_changed = changed; }

    void Clear();
    void Reset(int pageCount) override;
    void InsertPage(int pageIndex) override;
    void RemovePage(int pageIndex) override;
    // Grows the list with default entries up to the index, then stores the
    // entry there unless it equals the one already there.
    void SetPage(int index, std::unique_ptr<PublishPDFPageSettings> entry);
    // A slide fitted to the document as it is now: its page at most the
    // last page, each left-out layer at most the last layer of that page's
    // spread.
    static void ClampSlide(const KendrelDoc& document, PublishPDFPageSettings& slide);
    // A new page model starts a slide per page again.
    void OnPageModelChanged(int pageCount) override { Reset(pageCount); }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "PDFPageSettings"; }

private:
    std::wstring m_mediaPath;
    std::vector<std::unique_ptr<PublishPDFPageSettings>> m_entries;
    bool m_changed = false;
};
