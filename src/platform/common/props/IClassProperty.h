#pragma once
// One node of a property bag: a name, typed attributes, an optional text and
// ordered named children (names may repeat). A node belongs to a session that
// carries the context of one read or write. Objects write themselves into a
// node through IPropHandler::GetProperties and read back through SetProperties.

#include "platform/kernel/CVariant.h"

#include <string>
#include <string_view>
#include <vector>

class IPropHandler;
class IPropSession;
class IObjectSink;

class IClassProperty {
public:
    // Element name of a list item, attribute of an item's value, the two halves
    // of a pair item.
    static const wchar_t* const ITEM_TAG;
    static const wchar_t* const VALUE_TAG;
    static const wchar_t* const FIRST_TAG;
    static const wchar_t* const SECOND_TAG;

    // Error codes of ReadObject.
    enum ReadError {
        READ_OK = 0,
        READ_UNKNOWN_CLASS = 1, // no class name, or no class of that name
        READ_MISSING = 2,       // the node to read is missing (used by the helpers)
        READ_FAILED = 3,        // the object refused its properties
        READ_BAD_REFERENCE = 4, // a reference to an object the session does not hold
        READ_TOO_DEEP = 5,      // objects nested deeper than a document can be
    };

    virtual ~IClassProperty() = default;

    virtual const std::wstring& GetName() const = 0;
    virtual void SetName(std::wstring_view name) = 0;
    virtual IPropSession* GetSession() const = 0;
    virtual IClassProperty* GetParent() const = 0;

    // Children.
    virtual IClassProperty* GetChild(std::wstring_view name) = 0;
    virtual bool GetChildren(std::wstring_view name, std::vector<IClassProperty*>& list) = 0;
    virtual std::vector<IClassProperty*> GetChildren(std::wstring_view name) = 0;
    virtual std::vector<IClassProperty*> GetAllChildren() = 0;
    virtual int CountChildren(std::wstring_view name) = 0;
    virtual IClassProperty* AddProperty(std::wstring_view name) = 0;
    virtual bool RemoveChild(IClassProperty* child) = 0;

    // Attributes: AddAttribute sets (replacing a value of that name).
    virtual void AddAttribute(std::wstring_view name, const CVariant& value) = 0;
    virtual bool GetAttribute(std::wstring_view name, CVariant& value) = 0;
    // The stored value itself, without a copy: valid until the node's
    // attributes next change; null when there is none of that name.
    virtual const CVariant* FindAttributeValue(std::wstring_view name) = 0;
    virtual bool HasAttribute(std::wstring_view name) = 0;
    virtual bool RemoveAttribute(std::wstring_view name) = 0;
    virtual std::wstring GetAttributeStr(std::wstring_view name) = 0;
    virtual long GetAttributeInt(std::wstring_view name) = 0;
    virtual const std::vector<std::pair<std::wstring, CVariant>>& GetAttributes() = 0;

    // Text.
    virtual void AddText(std::wstring_view text) = 0;
    virtual bool GetText(std::wstring& text) = 0;
    // As GetText, after loading the node's fork when it is not loaded yet.
    virtual bool GetTextForReal(std::wstring& text) = 0;

    // Forks: the node and its subtree are stored in a fork file of that name.
    virtual void SetForkedFileName(std::wstring_view name) = 0;
    virtual const std::wstring& GetForkedFileName() const = 0;
    virtual bool HasForkedFileName() const = 0;
    // Each child is stored in a fork file of its own.
    virtual void SetShouldSplitChildren(bool split) = 0;
    virtual bool GetShouldSplitChildren() const = 0;
    // Loads the node's content from its fork when it is not loaded yet; false
    // when the fork is missing or damaged.
    virtual bool Populate() = 0;
    // Removes attributes, text and children.
    virtual void Clear() = 0;

    // Objects. WriteObject stores the class name and lets the handler write
    // itself (the session may store it by reference).
    virtual bool WriteObject(const char* className, const IPropHandler* handler) = 0;
    // Creates the object named by the node's class name and reads it. On failure
    // `handler` may hold a half-read object: pass it to OnReadFailed.
    virtual bool ReadObject(IPropHandler*& handler, IObjectSink* sink, int& error) = 0;
    // Cleans up after a failed read: reports it to the session and deletes a
    // half-read object that nothing else holds. The handler is null afterwards.
    virtual void OnReadFailed(int error, IPropHandler*& handler) = 0;
    // Reads into an object the caller made; className (when given) must match
    // the stored class name for the handler.
    virtual bool ReadExistingObject(IPropHandler* handler, const char* className = nullptr) = 0;
    // The stored class name, empty when none.
    virtual std::string GetClassName() = 0;
    // Whether an object (or a reference to one) is stored in this node.
    virtual bool HoldsObject() = 0;

    // One string under a tag (null tag: this node).
    virtual bool ReadClass(std::wstring& value, const wchar_t* tag = nullptr) = 0;
    virtual void WriteClass(const std::wstring& value, const wchar_t* tag = nullptr) = 0;

    // Save-defaults: writers also write values equal to their defaults.
    // Load-defaults: readers store the default when a value is missing.
    virtual bool GetSaveDefaults() const = 0;
    virtual bool GetLoadDefaults() const = 0;
};
