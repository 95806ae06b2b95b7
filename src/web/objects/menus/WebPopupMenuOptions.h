#pragma once
// How the pop-up menu of a button (or of any object that links to a page
// with sub-pages) shows itself in the published site: opacity and fade,
// where it opens relative to the button, its least width, and whether its
// entries are styled text or design buttons. A draw object holds one on
// request; a button bar's record serves the menus of all its buttons.
#include "platform/classlib/CObject.h"
#include "platform/kernel/EnumNames.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <memory>

class IMenuGraphicalOptions;
class KendrelDoc;
class WebNavMenuProperties;
class WebPopupMenuTextOptions;

// Where a menu that opens to the side of its button opens, and how it lines
// up with it.
enum class MenuHPosition : int { Left = 0, Right = 1 };
enum class MenuHAlignment : int { Top = 0, Middle = 1, Bottom = 2 };
// Where a menu that opens above or below its button opens, and how.
enum class MenuVPosition : int { Above = 0, Below = 1 };
enum class MenuVAlignment : int { Left = 0, Centre = 1, Right = 2, ButtonWidth = 3 };
template <> const wchar_t* const Kernel::EnumTraits<MenuHPosition>::c_names[];
template <> const wchar_t* const Kernel::EnumTraits<MenuHAlignment>::c_names[];
template <> const wchar_t* const Kernel::EnumTraits<MenuVPosition>::c_names[];
template <> const wchar_t* const Kernel::EnumTraits<MenuVAlignment>::c_names[];

// The member list of the menu's script object; a member whose value equals
// the default given is left out.
class IScriptMembers {
public:
    virtual ~IScriptMembers() = default;
    virtual void SetInt(const wchar_t* name, int32_t value, int32_t def) = 0;
    virtual void SetBool(const wchar_t* name, bool value, bool def) = 0;
};

class WebPopupMenuOptions : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(WebPopupMenuOptions)

public:
    static constexpr uint32_t kSchema = VERSIONABLE_SCHEMA | 10;
    // Submenu indicator codes that button designs draw.
    enum ArrowCode : int { ARROW_ABOVE = 1, ARROW_BELOW = 2, ARROW_LEFT = 3, ARROW_RIGHT = 4 };

    WebPopupMenuOptions();
    WebPopupMenuOptions(const WebPopupMenuOptions& other);
    WebPopupMenuOptions& operator=(const WebPopupMenuOptions& other);
    ~WebPopupMenuOptions() override;
    std::unique_ptr<WebPopupMenuOptions> Clone() const;
    // The menu of a theme-graphic bar described by its text-menu properties,
    // as the HTML export writes such bars.
    static std::unique_ptr<WebPopupMenuOptions> FromNavMenuProperties(bool firstHorizontal,
                                                                      const WebNavMenuProperties& source);

    // Equal style records and values; the vertical values count only while
    // the first level opens above or below (FirstHorizontal).
    virtual bool IsSameAs(const WebPopupMenuOptions& other, int flags = 0) const;

    // --- Style records (at most one in use) ---
    // A new default record when missing and `create`.
    WebPopupMenuTextOptions* GetTextOptions(bool create);
    const WebPopupMenuTextOptions* GetTextOptions() const { return m_textOptions.get(); }
    // Answers the previous record unless `deleteOld`.
    std::unique_ptr<WebPopupMenuTextOptions> SetTextOptions(std::unique_ptr<WebPopupMenuTextOptions> options,
                                                            bool deleteOld);
    // A new horizontal record when missing and `create` (null while no
    // appearance library has registered its factory).
    IMenuGraphicalOptions* GetGraphicalOptions(bool create);
    const IMenuGraphicalOptions* GetGraphicalOptions() const { return m_graphicalOptions.get(); }
    std::unique_ptr<IMenuGraphicalOptions> SetGraphicalOptions(std::unique_ptr<IMenuGraphicalOptions> options,
                                                               bool deleteOld);
    // true: drops the text options and makes vertical graphical options when
    // there are none; false: drops the graphical options and makes default
    // text options when there are none.
    void SetGraphical(bool graphical);
    bool IsGraphical() const { return m_graphicalOptions != nullptr; }
    void ShareDesigns(KendrelDoc* document);
    void UnshareDesigns(bool drop);

    // The indicator a bar's buttons draw for their submenus.
    int GetArrowCode(bool verticalBar) const;

    // --- Values ---
    int32_t GetOpacity() const { return m_opacity; }
    void SetOpacity(int32_t v) { m_opacity = v; }
    bool GetFade() const { return m_fade; }
    void SetFade(bool on) { m_fade = on; }
    int32_t GetFadeSpeed() const { return m_fadeSpeed; }
    void SetFadeSpeed(int32_t v) { m_fadeSpeed = v; }
    int32_t GetMinWidth() const { return m_minWidth; }
    void SetMinWidth(int32_t v) { m_minWidth = v; }
    int32_t GetHorizontalOffset() const { return m_hOffset; }
    void SetHorizontalOffset(int32_t v) { m_hOffset = v; }
    MenuHPosition GetHorizontalPosition() const { return m_hPosition; }
    void SetHorizontalPosition(MenuHPosition v) { m_hPosition = v; }
    MenuHAlignment GetHorizontalAlignment() const { return m_hAlignment; }
    void SetHorizontalAlignment(MenuHAlignment v) { m_hAlignment = v; }
    bool GetFirstHorizontal() const { return m_firstHorizontal; }
    void SetFirstHorizontal(bool on) { m_firstHorizontal = on; }
    int32_t GetVerticalOffset() const { return m_vOffset; }
    void SetVerticalOffset(int32_t v) { m_vOffset = v; }
    MenuVPosition GetVerticalPosition() const { return m_vPosition; }
    void SetVerticalPosition(MenuVPosition v) { m_vPosition = v; }
    MenuVAlignment GetVerticalAlignment() const { return m_vAlignment; }
    void SetVerticalAlignment(MenuVAlignment v) { m_vAlignment = v; }

    // The value members of the menu's script object: the placement members,
    // then, for a text menu, the spacing and arrow members of its text
    // options (a default record when it has none). The style-object members
    // and the arrow pictures are the HTML export's to add.
    void WriteScriptValueMembers(IScriptMembers& members) const;

    // The archive form writes nothing: the record lives in property bags.
    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

private:
    std::unique_ptr<WebPopupMenuTextOptions> m_textOptions;
    std::unique_ptr<IMenuGraphicalOptions> m_graphicalOptions;
    int32_t m_opacity = 100;
    bool m_fade = true;
    int32_t m_fadeSpeed = 10;
    int32_t m_minWidth = 0;
    int32_t m_hOffset = 1;
    MenuHPosition m_hPosition = MenuHPosition::Right;
    MenuHAlignment m_hAlignment = MenuHAlignment::Top;
    bool m_firstHorizontal = true;
    int32_t m_vOffset = 1;
    MenuVPosition m_vPosition = MenuVPosition::Below;
    MenuVAlignment m_vAlignment = MenuVAlignment::Left;
};
