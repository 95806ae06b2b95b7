#pragma once
// Which pages a navigation bar lists: the kind of list (top level, same
// level, previous and next, breadcrumb ...), whether home, parent, children
// and anchors join it, the texts of the fixed items (Home, Previous, Next,
// Up, Back) and the records it links to (a page node, lightbox settings, a
// tree of its own).
#include "attributes/HyperlinkTarget.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/EnumNames.h"
#include "platform/kernel/IPropHandler.h"
#include "web/objects/navtree/INavSiteSource.h"

#include <cstdint>
#include <memory>
#include <string>

class HyperlinkTree;
class WebLightBoxInfo;
class WebTreeConnection;

enum class NavFactoryType : int32_t {
    TopLevel = 0,
    ParentLevel = 1,
    SameLevel = 2,
    PreviousAndNext = 3,
    ChildLevel = 4,
    Home = 5,
    Previous = 6,
    Next = 7,
    Up = 8,
    Back = 9,
    Custom = 10,
    Breadcrumb = 11,
    Anchor = 12,
    SameAsPage = 13,
    ChildrenOfPage = 14,
    Slider = 15,
};
enum class NavNextPrevious : int32_t { SameLevel = 0, SameLevelLoop = 1, DepthFirstSearch = 2 };
template <> const wchar_t* const Kernel::EnumTraits<NavFactoryType>::c_names[];
template <> const wchar_t* const Kernel::EnumTraits<NavNextPrevious>::c_names[];

class NavTreeOptions : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNCREATE(NavTreeOptions)

public:
    static constexpr int32_t kDefaultMaxChildDepth = 100;

    NavTreeOptions();
    NavTreeOptions(const NavTreeOptions& other);
    NavTreeOptions& operator=(const NavTreeOptions& other) { return CopyFrom(other); }
    ~NavTreeOptions() override;
    // Copies every field; the connection, lightbox settings and custom tree
    // are deep copies.
    NavTreeOptions& CopyFrom(const NavTreeOptions& other);
    std::unique_ptr<NavTreeOptions> Clone() const { return std::make_unique<NavTreeOptions>(*this); }
    // What a navigation bar without options of its own answers: a shared
    // record with the constructor's values.
    static const NavTreeOptions& Defaults();
    static const NavTreeOptions& OrDefaults(const NavTreeOptions* options) { return options ? *options : Defaults(); }
    // Every field but the connection.
    bool operator==(const NavTreeOptions& other) const;
    bool operator!=(const NavTreeOptions& other) const { return !(*this == other); }

    // --- Fixed-item texts: the custom text, or the program's own ---
    std::wstring GetHomeText() const;
    std::wstring GetPreviousText() const;
    std::wstring GetNextText() const;
    std::wstring GetUpText() const;
    std::wstring GetBackText() const;

    // --- Linked records ---
    // Stores the tree; answers the old one unless `deleteOld`.
    std::unique_ptr<HyperlinkTree> SetCustomTree(std::unique_ptr<HyperlinkTree> tree, bool deleteOld);
    const HyperlinkTree* GetCustomTree() const { return m_customTree.get(); }
    HyperlinkTree* GetCustomTree() { return m_customTree.get(); }
    // A null node removes the connection.
    void SetConnection(const INavSiteSource& site, INavSiteSource::Node node);
    INavSiteSource::Node GetConnectedNode(const INavSiteSource& site) const;
    // The connected node's identifier; 0 without a connection.
    uint64_t GetConnectionId() const;
    const WebTreeConnection* GetConnection() const { return m_connection.get(); }
    // Stores a copy; null clears.
    void SetLightBoxInfo(const WebLightBoxInfo* info);
    const WebLightBoxInfo* GetLightBoxInfo() const { return m_lightBox.get(); }

    // --- Fields ---
    NavFactoryType GetFactoryType() const { return m_factoryType; }
    void SetFactoryType(NavFactoryType type) { m_factoryType = type; }
    bool GetIncludeHome() const { return m_includeHome; }
    void SetIncludeHome(bool on) { m_includeHome = on; }
    bool GetIncludeParent() const { return m_includeParent; }
    void SetIncludeParent(bool on) { m_includeParent = on; }
    bool GetIncludeChildren() const { return m_includeChildren; }
    void SetIncludeChildren(bool on) { m_includeChildren = on; }
    bool GetIncludeAnchors() const { return m_includeAnchors; }
    void SetIncludeAnchors(bool on) { m_includeAnchors = on; }
    bool GetNamed() const { return m_named; }
    void SetNamed(bool on) { m_named = on; }
    bool GetHideCurrent() const { return m_hideCurrent; }
    void SetHideCurrent(bool on) { m_hideCurrent = on; }
    bool GetHideDisabled() const { return m_hideDisabled; }
    void SetHideDisabled(bool on) { m_hideDisabled = on; }
    bool GetSkipRepeatedHome() const { return m_skipRepeatedHome; }
    void SetSkipRepeatedHome(bool on) { m_skipRepeatedHome = on; }
    bool GetAllowEmpty() const { return m_allowEmpty; }
    void SetAllowEmpty(bool on) { m_allowEmpty = on; }
    NavNextPrevious GetNextPreviousOption() const { return m_nextPrevious; }
    void SetNextPreviousOption(NavNextPrevious option) { m_nextPrevious = option; }
    int32_t GetMaxChildDepth() const { return m_maxChildDepth; }
    void SetMaxChildDepth(int32_t depth) { m_maxChildDepth = depth; }
    const HyperlinkTarget& GetTarget() const { return m_target; }
    void SetTarget(const HyperlinkTarget& target) { m_target = target; }
    const std::wstring& GetCustomHomeText() const { return m_homeText; }
    void SetCustomHomeText(std::wstring text) { m_homeText = std::move(text); }
    const std::wstring& GetCustomPrevText() const { return m_prevText; }
    void SetCustomPrevText(std::wstring text) { m_prevText = std::move(text); }
    const std::wstring& GetCustomNextText() const { return m_nextText; }
    void SetCustomNextText(std::wstring text) { m_nextText = std::move(text); }
    const std::wstring& GetCustomUpText() const { return m_upText; }
    void SetCustomUpText(std::wstring text) { m_upText = std::move(text); }
    const std::wstring& GetCustomBackText() const { return m_backText; }
    void SetCustomBackText(std::wstring text) { m_backText = std::move(text); }

    // --- Which options matter for a factory type ---
    static unsigned GetFactoryTypeLabelId(NavFactoryType type);
    static bool IncludeHomeApplies(NavFactoryType type);
    static bool IncludeParentApplies(NavFactoryType type);
    static bool HideCurrentApplies(NavFactoryType type);
    static bool HideDisabledApplies(NavFactoryType type);
    static bool NextPreviousApplies(NavFactoryType type);
    static bool NamedApplies(NavFactoryType type);
    static bool IncludeAnchorsApplies(NavFactoryType type);
    static bool IncludeChildrenApplies(NavFactoryType type);
    static bool IsNotBack(NavFactoryType type) { return type != NavFactoryType::Back; }
    static bool IsSingleLink(NavFactoryType type);
    static bool NeedsSiteTreeScript(NavFactoryType type);
    static bool HasPreviousItem(NavFactoryType type);
    static bool HasNextItem(NavFactoryType type);
    // Of a bar's options (false without options): whether its Home item
    // carries the home text, and its Up item the up text.
    static bool HomeItemUsesHomeText(const NavTreeOptions* options);
    static bool UpItemUsesUpText(const NavTreeOptions* options);

    // The archive form writes nothing: the record lives in property bags.
    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "NavTreeOptions"; }

private:
    NavFactoryType m_factoryType = NavFactoryType::TopLevel;
    std::unique_ptr<WebTreeConnection> m_connection;
    bool m_includeHome = false;
    bool m_includeParent = false;
    bool m_includeChildren = true;
    bool m_includeAnchors = false;
    bool m_named = false;
    bool m_hideCurrent = false;
    bool m_hideDisabled = false;
    bool m_skipRepeatedHome = true;
    bool m_allowEmpty = false;
    NavNextPrevious m_nextPrevious = NavNextPrevious::SameLevel;
    int32_t m_maxChildDepth = kDefaultMaxChildDepth;
    HyperlinkTarget m_target{HyperlinkTarget::kDefault};
    std::unique_ptr<WebLightBoxInfo> m_lightBox;
    std::wstring m_homeText;
    std::wstring m_prevText;
    std::wstring m_nextText;
    std::wstring m_upText;
    std::wstring m_backText;
    std::unique_ptr<HyperlinkTree> m_customTree;
};
