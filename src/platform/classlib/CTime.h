#pragma once
// A point in time, in whole seconds since 1970-01-01 UTC.

#include <cstdint>
#include <ctime>

class CTime {
public:
    CTime() = default;
    explicit CTime(int64_t seconds) : m_time(seconds) {}
    static CTime GetCurrentTime() { return CTime(static_cast<int64_t>(std::time(nullptr))); }

    int64_t GetTime() const { return m_time; }
    auto operator<=>(const CTime&) const = default;

private:
    int64_t m_time = 0;
};
