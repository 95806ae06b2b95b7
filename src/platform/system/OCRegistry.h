#pragma once
// One tree of settings keys kept in one text file: the program's stand-in for
// a registry key and its sub-keys. A "section" is a sub-key path below the
// tree's root, with '\' between names ("StartupPageWizard\Folders"; "" is the
// root itself). Values hold a string, an integer or bytes; booleans are
// integers. Section and value names are matched without regard to ASCII case,
// and keep the spelling they were first written with.
//
// Every change is written to the file at once, atomically (see
// OCAtomicFile), unless a batch is open: then once when the outermost batch
// closes. A read-only tree never writes. All operations are thread-safe.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class OCRegistry {
public:
    // A tree read from `files` in order, later files overriding earlier ones
    // value by value; it is written back to the last file unless read-only.
    // In a read-only tree, "${Name}" in string values is replaced by the
    // variable of that name.
    OCRegistry(std::wstring name, std::vector<std::filesystem::path> files, bool readOnly,
               std::map<std::wstring, std::wstring> variables = {});
    ~OCRegistry();
    OCRegistry(const OCRegistry&) = delete;
    OCRegistry& operator=(const OCRegistry&) = delete;

    const std::wstring& GetName() const { return m_name; }
    bool IsReadOnly() const { return m_readOnly; }

    // Each Get answers false, leaving `value` as it was, when the value is
    // missing or cannot be read as that type (an integer reads as text, and
    // text holding a whole number reads as an integer).
    bool Get(std::wstring_view section, std::wstring_view name, std::wstring& value) const;
    bool Get(std::wstring_view section, std::wstring_view name, int& value) const;
    bool Get(std::wstring_view section, std::wstring_view name, long long& value) const;
    bool Get(std::wstring_view section, std::wstring_view name, bool& value) const;
    bool Get(std::wstring_view section, std::wstring_view name, std::vector<std::uint8_t>& value) const;
    std::wstring GetString(std::wstring_view section, std::wstring_view name, std::wstring_view def = {}) const;
    // The value as text, empty when missing.
    std::wstring LocalGet(std::wstring_view section, std::wstring_view name) const { return GetString(section, name); }
    int GetInt(std::wstring_view section, std::wstring_view name, int def = 0) const;
    bool GetBool(std::wstring_view section, std::wstring_view name, bool def = false) const;

    // False for a read-only tree, or when the file could not be written (the
    // value is then kept in memory and written with the next change).
    bool Set(std::wstring_view section, std::wstring_view name, std::wstring_view value);
    bool Set(std::wstring_view section, std::wstring_view name, const wchar_t* value) { return Set(section, name, std::wstring_view(value)); }
    bool Set(std::wstring_view section, std::wstring_view name, int value) { return SetInteger(section, name, value); }
    bool Set(std::wstring_view section, std::wstring_view name, long long value) { return SetInteger(section, name, value); }
    bool SetBool(std::wstring_view section, std::wstring_view name, bool value) { return SetInteger(section, name, value ? 1 : 0); }
    bool SetBinary(std::wstring_view section, std::wstring_view name, const void* data, std::size_t size);
    // Creates a section that may stay without values.
    bool CreateKey(std::wstring_view section);

    bool HasKey(std::wstring_view section) const;
    bool HasValue(std::wstring_view section, std::wstring_view name) const;
    // The names of the section's direct sub-keys, in name order; false when
    // the section does not exist.
    bool GetKeyList(std::wstring_view section, std::vector<std::wstring>& keys) const;
    // The section's value names in name order and, when asked, their values
    // as text; false when the section does not exist.
    bool GetValueNameList(std::wstring_view section, std::vector<std::wstring>& names,
                          std::vector<std::wstring>* values = nullptr) const;

    bool DeleteValue(std::wstring_view section, std::wstring_view name);
    // Removes the section with every sub-key below it.
    bool DeleteKey(std::wstring_view section);

    void BeginBatch();
    bool EndBatch();
    // A batch for one scope: saving many values writes the file once.
    class Batch {
    public:
        explicit Batch(OCRegistry& registry) : m_registry(registry) { m_registry.BeginBatch(); }
        ~Batch() { m_registry.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        OCRegistry& m_registry;
    };
    // Writes pending changes now.
    bool Flush();

private:
    struct Value {
        enum class Type { String, Integer, Binary };
        std::wstring name;
        Type type = Type::String;
        std::wstring text;
        long long number = 0;
        std::vector<std::uint8_t> bytes;
    };
    struct Key {
        std::wstring path;
        std::map<std::wstring, Value> values; // by lower-case name
    };

    bool SetInteger(std::wstring_view section, std::wstring_view name, long long value);
    bool Store(std::wstring_view section, Value value);
    const Value* Find(std::wstring_view section, std::wstring_view name) const;
    Key& Touch(std::wstring_view section);
    void Load(const std::filesystem::path& file, const std::map<std::wstring, std::wstring>& variables);
    bool Changed();
    bool SaveLocked();
    std::string Serialize() const;

    const std::wstring m_name;
    const std::vector<std::filesystem::path> m_files;
    const bool m_readOnly;
    mutable std::mutex m_lock;
    std::map<std::wstring, Key> m_keys; // by lower-case path
    int m_batchDepth = 0;
    bool m_dirty = false;
    bool m_hadBadLines = false;
};
