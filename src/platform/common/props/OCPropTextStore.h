#pragma once
// The text a tree was loaded from, with stable copies of the values that
// could not stay in it (decoded ones). Loaded string values point into it, so
// every node holding one keeps the store alive.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class OCPropTextStore {
public:
    explicit OCPropTextStore(std::string text) : m_text(std::move(text)) {}
    OCPropTextStore(const OCPropTextStore&) = delete;
    OCPropTextStore& operator=(const OCPropTextStore&) = delete;

    const std::string& Text() const { return m_text; }
    // For a parser working in place.
    std::string& MutableText() { return m_text; }
    bool InText(const char* p) const { return p >= m_text.data() && p < m_text.data() + m_text.size(); }

    // A copy of the bytes that lives as long as the store.
    std::string_view Keep(std::string_view bytes);

private:
    std::string m_text;
    std::vector<std::unique_ptr<char[]>> m_chunks;
    char* m_free = nullptr;
    size_t m_left = 0;
};
