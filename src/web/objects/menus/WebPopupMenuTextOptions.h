#pragma once
// The look of a text pop-up menu: font, the normal, current-page and rollover
// states of its entries, paddings and rollover offsets, the submenu arrow,
// the menu border, the lines between rows and the optional separators.
#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/EnumNames.h"
#include "platform/kernel/IPropHandler.h"
#include "web/objects/menus/OwnedColour.h"

#include <cstdint>
#include <memory>
#include <string>

namespace OrvelGDI {
class CRenderContext;
}
struct CPoint;

enum class MenuTextAlign : int { Left = 0, Centre = 1, Right = 2, Justify = 3 };
enum class MenuFontWeight : int { Normal = 0, Bold = 1 };
enum class MenuFontStyle : int { Normal = 0, Italic = 1, Oblique = 2 };
enum class MenuLineStyle : int { None = 0, Dotted, Dashed, Solid, Double, Groove, Ridge, Inset, Outset };
enum class MenuArrowSpace : int { AllItemsAllMenus = 0, AllItemsMenusWithPopups = 1, ItemsWithPopups = 2 };
template <> const wchar_t* const Kernel::EnumTraits<MenuTextAlign>::c_names[];
template <> const wchar_t* const Kernel::EnumTraits<MenuFontWeight>::c_names[];
template <> const wchar_t* const Kernel::EnumTraits<MenuFontStyle>::c_names[];
template <> const wchar_t* const Kernel::EnumTraits<MenuLineStyle>::c_names[];
template <> const wchar_t* const Kernel::EnumTraits<MenuArrowSpace>::c_names[];

class WebPopupMenuTextOptions : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(WebPopupMenuTextOptions)

public:
    static constexpr uint32_t kSchema = VERSIONABLE_SCHEMA | 10;
    static constexpr int32_t kDefaultTextSize = 14;

    WebPopupMenuTextOptions();
    WebPopupMenuTextOptions(const WebPopupMenuTextOptions& other);
    WebPopupMenuTextOptions& operator=(const WebPopupMenuTextOptions& other);
    ~WebPopupMenuTextOptions() override;
    std::unique_ptr<WebPopupMenuTextOptions> Clone() const;

    // Compares what shows: the current-state values only while that state is
    // on, the rollover values only while rollover is on, and so on. Colours
    // are compared with CColour::IsEqual under `compare`.
    virtual bool IsSameAs(const WebPopupMenuTextOptions& other, int compare = OrvelGDI::kCompareExact) const;

    // --- Setters by group ---
    void SetFont(std::wstring font, int32_t size, MenuTextAlign align);
    void SetNormal(const OrvelGDI::CColour* colour, const OrvelGDI::CColour* background, MenuFontWeight weight,
                   MenuFontStyle style, int32_t decoration);
    // With `on` clear the colours become none and weight, style and
    // decoration 0.
    void SetCurrent(bool on, const OrvelGDI::CColour* colour, const OrvelGDI::CColour* background,
                    MenuFontWeight weight, MenuFontStyle style, int32_t decoration);
    // With `on` clear the colours become none; the decoration is kept.
    void SetRollover(bool on, const OrvelGDI::CColour* colour, const OrvelGDI::CColour* background, int32_t decoration);
    void SetSpacing(int32_t hPadding, int32_t vPadding, int32_t hRolloverOffset, int32_t vRolloverOffset, bool showArrow,
                    MenuArrowSpace arrowSpace, bool balanceMargins);
    // Keeps the border colour only with a border width above 0, the line
    // width only with a line style, the line colour only with both.
    void SetBorder(const OrvelGDI::CColour* borderColour, int32_t borderWidth, MenuLineStyle lineStyle,
                   int32_t lineWidth, const OrvelGDI::CColour* lineColour);
    // With `on` clear: no colour, width 1, style none, margin 1 on each side.
    void SetSeparators(bool on, const OrvelGDI::CColour* colour, int32_t width, MenuLineStyle style,
                       const CRect& margin);

    // --- Values ---
    const std::wstring& GetFont() const { return m_font; }
    // The font name, or "Arial" when it is empty.
    std::wstring GetFontFamily() const;
    int32_t GetTextSize() const { return m_textSize; }
    MenuTextAlign GetTextAlign() const { return m_textAlign; }
    const OrvelGDI::CColour* GetNormalColour() const { return m_normalColour.get(); }
    const OrvelGDI::CColour* GetNormalBkColour() const { return m_normalBkColour.get(); }
    MenuFontWeight GetNormalWeight() const { return m_normalWeight; }
    MenuFontStyle GetNormalStyle() const { return m_normalStyle; }
    int32_t GetNormalDecoration() const { return m_normalDecoration; }
    bool GetChangeCurrent() const { return m_changeCurrent; }
    const OrvelGDI::CColour* GetCurrentColour() const { return m_currentColour.get(); }
    const OrvelGDI::CColour* GetCurrentBkColour() const { return m_currentBkColour.get(); }
    MenuFontWeight GetCurrentWeight() const { return m_currentWeight; }
    MenuFontStyle GetCurrentStyle() const { return m_currentStyle; }
    int32_t GetCurrentDecoration() const { return m_currentDecoration; }
    bool GetChangeRollover() const { return m_changeRollover; }
    const OrvelGDI::CColour* GetRolloverColour() const { return m_rolloverColour.get(); }
    const OrvelGDI::CColour* GetRolloverBkColour() const { return m_rolloverBkColour.get(); }
    int32_t GetRolloverDecoration() const { return m_rolloverDecoration; }
    int32_t GetHorizontalPadding() const { return m_hPadding; }
    int32_t GetVerticalPadding() const { return m_vPadding; }
    int32_t GetHorizontalRolloverOffset() const { return m_hRolloverOffset; }
    int32_t GetVerticalRolloverOffset() const { return m_vRolloverOffset; }
    bool GetShowArrow() const { return m_showArrow; }
    MenuArrowSpace GetArrowSpaceOption() const { return m_arrowSpace; }
    bool GetBalanceMargins() const { return m_balanceMargins; }
    const OrvelGDI::CColour* GetBorderColour() const { return m_borderColour.get(); }
    int32_t GetBorderWidth() const { return m_borderWidth; }
    MenuLineStyle GetLineStyle() const { return m_lineStyle; }
    int32_t GetLineWidth() const { return m_lineWidth; }
    const OrvelGDI::CColour* GetLineColour() const { return m_lineColour.get(); }
    bool GetIncludeSeparators() const { return m_includeSeparators; }
    const OrvelGDI::CColour* GetSeparatorColour() const { return m_separatorColour.get(); }
    int32_t GetSeparatorWidth() const { return m_separatorWidth; }
    MenuLineStyle GetSeparatorStyle() const { return m_separatorStyle; }
    const CRect& GetSeparatorMargin() const { return m_separatorMargin; }

    // Colours for the export, each falling back when not set: the text
    // colours to opaque black; the rollover colour of the script to the
    // given scheme colour (colour 0 of the document's scheme), black when
    // none is given.
    OrvelGDI::COLORREF GetNormalRGB() const;
    OrvelGDI::COLORREF GetCurrentRGB() const;
    OrvelGDI::COLORREF GetRolloverRGB() const;
    OrvelGDI::COLORREF GetScriptRolloverRGB(const OrvelGDI::CColour* schemeColour0) const;

    // The archive form writes nothing: the record lives in property bags.
    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

private:
    std::wstring m_font;
    int32_t m_textSize = kDefaultTextSize;
    MenuTextAlign m_textAlign = MenuTextAlign::Centre;
    OwnedColour m_normalColour;
    OwnedColour m_normalBkColour;
    MenuFontWeight m_normalWeight = MenuFontWeight::Normal;
    MenuFontStyle m_normalStyle = MenuFontStyle::Normal;
    int32_t m_normalDecoration = 0;
    bool m_changeCurrent = false;
    OwnedColour m_currentColour;
    OwnedColour m_currentBkColour;
    MenuFontWeight m_currentWeight = MenuFontWeight::Normal;
    MenuFontStyle m_currentStyle = MenuFontStyle::Normal;
    int32_t m_currentDecoration = 0;
    bool m_changeRollover = true;
    OwnedColour m_rolloverColour;
    OwnedColour m_rolloverBkColour;
    int32_t m_rolloverDecoration = 0;
    int32_t m_hPadding = 3;
    int32_t m_vPadding = 3;
    int32_t m_hRolloverOffset = 1;
    int32_t m_vRolloverOffset = 1;
    bool m_showArrow = true;
    MenuArrowSpace m_arrowSpace = MenuArrowSpace::AllItemsAllMenus;
    bool m_balanceMargins = true;
    OwnedColour m_borderColour;
    int32_t m_borderWidth = 1;
    MenuLineStyle m_lineStyle = MenuLineStyle::Solid;
    int32_t m_lineWidth = 0;
    OwnedColour m_lineColour;
    bool m_includeSeparators = false;
    OwnedColour m_separatorColour;
    int32_t m_separatorWidth = 1;
    MenuLineStyle m_separatorStyle = MenuLineStyle::None;
    CRect m_separatorMargin{1, 1, 1, 1};
};

// Fills the 7-pixel-high submenu arrow of the menu's arrow pictures at
// `origin`, in an opaque colour, pointing right or left.
void DrawPopupMenuArrow(OrvelGDI::CRenderContext& rc, const CPoint& origin, const OrvelGDI::CColour& colour,
                        bool pointRight);
