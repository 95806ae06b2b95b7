#pragma once
// A list of a web form: a closed drop-down when it shows one row, a list box
// when it shows more. Its entries are options, group headings and options
// inside a group; its width follows the longest entry, its height snaps to
// whole rows.
#include "web/export/code/HTMLAnnotationListOwner.h"
#include "web/objects/forms/WebFormBaseObject.h"

#include <vector>

class WebFormComboboxObject : public WebFormBaseObject {
    VT_DECLARE_SERIAL(WebFormComboboxObject)

public:
    static constexpr int kSchema = 1;
    static constexpr int kItemsSchema = 1;
    static constexpr int kItemSchema = 2;
    static constexpr int32_t kRowHeight = 16 * kUnitsPerPixel;
    static constexpr int32_t kMinHeight = 22 * kUnitsPerPixel;
    // More entries than this in one record is a damaged record.
    static constexpr uint32_t kMaxItems = 100000;

    class Item : public HTMLAnnotationListOwner {
    public:
        enum Type : int { kTopLevelOption = 0, kGroup = 1, kGroupedOption = 2 };

        Item() = default;
        Item(int type, std::wstring name, std::wstring value, bool disabled = false, bool selected = false);
        Item(const Item& other);
        Item& operator=(const Item& other);
        bool operator==(const Item& other) const;

        void Serialize(CArchive& ar);
        bool WriteItemProperties(IClassProperty* node) const;
        bool ReadItemProperties(IClassProperty* node);

        int type = kTopLevelOption;
        std::wstring name;
        std::wstring value;
        bool disabled = false;
        bool selected = false;
    };
    using Items = std::vector<Item>;

    WebFormComboboxObject() = default;
    WebFormComboboxObject(const WebFormComboboxObject& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<WebFormComboboxObject>(*this); }
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    bool GetMultiple() const { return m_multiple; }
    void SetMultiple(bool on) { m_multiple = on; }
    const Items& GetOptions() const { return m_items; }
    // Replaces the entries; the list's selection starts afresh.
    void SetOptions(Items items);
    // Every entry's value followed by ";".
    std::wstring JoinValues() const;
    // Rows shown for a box height (units): whole rows, at most one per
    // entry, at least one.
    int GetRowCount(int32_t height) const;
    // The widest entry plus the arrow column (units).
    int32_t GetContentWidth() const;

    void SetRect(const CRect& rect) override;
    CRect GetBaseRect() const override { return CRect(0, 0, 100 * kUnitsPerPixel, kMinHeight); }
    CSize GetNaturalSize() const override { return {100 * kUnitsPerPixel, kMinHeight}; }
    void ApplyScale(const O2DLtScale& scale) override;
    void RecalcBounds() override;
    bool CanResizeWidth() override { return false; }
    int Render(OrvelGDI::CRenderContext& rc) override;

    std::wstring GetTypeName() const override;
    std::wstring GetNameBase() const override;
    unsigned GetHtmlIdPrefixId() const override { return 3579; }
    std::wstring GetDefaultNonEmptyMessage() const override;
    bool AllowsSeveralChoices() const override { return m_multiple; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;

protected:
    void CopyOwnFieldsFrom(const WebFormBaseObject& other) override;

private:
    void DrawItem(OrvelGDI::CRenderContext& rc, const Item& item, const CRect& row, bool highlight) const;

    bool m_multiple = false;
    Items m_items;
    mutable int32_t m_contentWidth = 0;
    mutable bool m_contentWidthValid = false;
};
