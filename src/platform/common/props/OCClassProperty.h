#pragma once
// The property-bag node. Children are owned by their parent; a session owns
// its fork roots and free nodes.

#include "platform/common/props/IClassProperty.h"

#include <memory>

class OCClassPropertySession;

class OCClassProperty : public IClassProperty {
public:
    explicit OCClassProperty(std::wstring name = {}, OCClassPropertySession* session = nullptr);
    ~OCClassProperty() override;
    OCClassProperty(const OCClassProperty&) = delete;
    OCClassProperty& operator=(const OCClassProperty&) = delete;

    const std::wstring& GetName() const override { return m_name; }
    void SetName(std::wstring_view name) override { m_name = name; }
    IPropSession* GetSession() const override;
    IClassProperty* GetParent() const override { return m_parent; }

    IClassProperty* GetChild(std::wstring_view name) override;
    bool GetChildren(std::wstring_view name, std::vector<IClassProperty*>& list) override;
    std::vector<IClassProperty*> GetChildren(std::wstring_view name) override;
    std::vector<IClassProperty*> GetAllChildren() override;
    int CountChildren(std::wstring_view name) override;
    IClassProperty* AddProperty(std::wstring_view name) override;
    bool RemoveChild(IClassProperty* child) override;

    void AddAttribute(std::wstring_view name, const CVariant& value) override;
    bool GetAttribute(std::wstring_view name, CVariant& value) override;
    bool HasAttribute(std::wstring_view name) override;
    bool RemoveAttribute(std::wstring_view name) override;
    std::wstring GetAttributeStr(std::wstring_view name) override;
    long GetAttributeInt(std::wstring_view name) override;
    const std::vector<std::pair<std::wstring, CVariant>>& GetAttributes() override;

    void AddText(std::wstring_view text) override;
    bool GetText(std::wstring& text) override;
    bool GetTextForReal(std::wstring& text) override;

    void SetForkedFileName(std::wstring_view name) override { m_fork = name; }
    const std::wstring& GetForkedFileName() const override { return m_fork; }
    bool HasForkedFileName() const override { return !m_fork.empty(); }
    void SetShouldSplitChildren(bool split) override { m_split = split; }
    bool GetShouldSplitChildren() const override { return m_split; }
    bool Populate() override;
    void Clear() override;

    bool WriteObject(const char* className, const IPropHandler* handler) override;
    bool ReadObject(IPropHandler*& handler, IObjectSink* sink, int& error) override;
    void OnReadFailed(int error, IPropHandler*& handler) override;
    bool ReadExistingObject(IPropHandler* handler, const char* className = nullptr) override;
    std::string GetClassName() override;
    bool HoldsObject() override;

    bool ReadClass(std::wstring& value, const wchar_t* tag = nullptr) override;
    void WriteClass(const std::wstring& value, const wchar_t* tag = nullptr) override;

    bool GetSaveDefaults() const override;
    bool GetLoadDefaults() const override;
    // Without a session the node keeps its own flags; with one, the session's are set.
    void SetSaveDefaults(bool on);
    void SetLoadDefaults(bool on);

    // Same name, attributes (type and value), text, fork name and children.
    bool Equals(const OCClassProperty& other) const;

    // Storage access for the XML form and the session.
    OCClassPropertySession* GetOwnerSession() const { return m_session; }
    void SetOwnerSession(OCClassPropertySession* session); // the whole subtree
    OCClassProperty* AppendChild(std::unique_ptr<OCClassProperty> child);
    const std::vector<std::unique_ptr<OCClassProperty>>& Children() const { return m_children; }
    bool HasText() const { return m_hasText; }
    const std::wstring& Text() const { return m_text; }
    bool IsPopulated() const { return m_populated; }
    void SetPopulated(bool populated) { m_populated = populated; }
    void ReserveAttributes(size_t count) { m_attributes.reserve(count); }
    // Moves attributes, text and children of `from` into this node.
    void TakeContent(OCClassProperty& from);

private:
    std::vector<std::pair<std::wstring, CVariant>>::iterator FindAttribute(std::wstring_view name);

    std::wstring m_name;
    std::vector<std::pair<std::wstring, CVariant>> m_attributes;
    std::wstring m_text;
    std::vector<std::unique_ptr<OCClassProperty>> m_children;
    OCClassProperty* m_parent = nullptr;
    OCClassPropertySession* m_session = nullptr;
    std::wstring m_fork;
    bool m_hasText = false;
    bool m_split = false;
    bool m_populated = true;
    bool m_saveDefaults = false;
    bool m_loadDefaults = false;
};
