#pragma once
// One folder of the published site. The document owns a tree of them: the
// root (type 0) and ordinary folders (type 1) below it. Names are compared
// without regard to case; saved paths ('/'-separated, ending in '/') find
// folders from the root.
#include "document/core/IKeyedRecord.h"
#include "objects/Tree.h"
#include "platform/kernel/EnumNames.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WebSiteDirectory : public Tree, public IKeyedRecord {
    VT_DECLARE_SERIAL(WebSiteDirectory)

public:
    enum Type : int32_t { kRoot = 0, kUser = 1 };
    static constexpr int kSchema = 2;

    WebSiteDirectory() = default;
    WebSiteDirectory(int32_t type, std::wstring name) : m_type(type), m_name(std::move(name)) {}

    // A new site's tree: "Root" with "vtimages" and "vtscripts" below it.
    static std::unique_ptr<WebSiteDirectory> MakeDefaultSite();

    // Made with a new document as its folder tree ("WebRootDir"): the
    // default site's folders.
    void OnAttached(KendrelDoc& document, const std::wstring& key, bool made) override;

    int32_t GetType() const { return m_type; }
    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    bool GetAddToRobot() const { return m_addToRobot; }
    void SetAddToRobot(bool on) { m_addToRobot = on; }

    WebSiteDirectory* GetParentDirectory() const;
    // The first direct child of that name, ignoring case; null when none.
    WebSiteDirectory* FindChild(const std::wstring& name) const;
    // "" is this folder; "a/b/" folder b inside a. Backslashes are not
    // separators here.
    WebSiteDirectory* FindByPath(const std::wstring& path);
    // '\'-separated path below the root ("" for the root).
    std::wstring GetRelativePath() const;
    // The saved-path form of a folder: '/'-separated with a trailing '/', ""
    // for the root or no folder.
    static std::wstring GetUrlPath(const WebSiteDirectory* folder);
    // Saved paths of every folder below this one marked "AddToRobot".
    void CollectRobotFolders(std::vector<std::wstring>& paths) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "WebSiteDirectory"; }

private:
    void AddDefaultFolders();

    int32_t m_type = kRoot;
    std::wstring m_name;
    bool m_addToRobot = false;
};

// "Root", "User", "User", "User": values 1 to 3 are all ordinary folders.
template <>
inline const wchar_t* const Kernel::EnumTraits<WebSiteDirectory::Type>::c_names[] = {L"Root", L"User", L"User",
                                                                                       L"User", L""};
