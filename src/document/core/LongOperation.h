#pragma once
// The model of a long operation (opening, saving, exporting): a progress
// counter from a minimum to a maximum, moved in steps, and a cancel request.
// The worker moves it; a progress window reads the position from its own
// timer and may ask for cancellation from another thread, so the counter is
// atomic. The position never passes the maximum.

#include "document/core/CKD6Progress.h"

#include <atomic>
#include <cstdint>
#include <string>

class LongOperation : public CKD6Progress {
public:
    explicit LongOperation(std::wstring caption = {}, int64_t minimum = 0, int64_t maximum = 100, int64_t step = 1);
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

    const std::wstring& GetCaption() const { return m_caption; }

    // A maximum below the minimum is taken as the minimum; the position
    // returns to the minimum.
    void SetRange(int64_t minimum, int64_t maximum, int64_t step = 1);
    void Step() override { Advance(m_step.load(std::memory_order_relaxed)); }
    void ExtendRange(int n) override;
    // Moves forward by n (n below 0 moves nothing), stopping at the maximum.
    void Advance(int64_t n);
    // Clamped into the range.
    void SetPos(int64_t position);
    void Finish() { SetPos(GetMaximum()); }

    int64_t GetMinimum() const { return m_minimum.load(std::memory_order_relaxed); }
    int64_t GetMaximum() const { return m_maximum.load(std::memory_order_relaxed); }
    int64_t GetStep() const { return m_step.load(std::memory_order_relaxed); }
    int64_t GetPos() const { return m_position.load(std::memory_order_relaxed); }
    // 0 to 100; 100 for an empty range.
    int GetPercent() const;

    // Asked from any thread; the worker polls IsCancelled between steps.
    void RequestCancel() { m_cancelled.store(true, std::memory_order_release); }
    bool IsCancelled() const { return m_cancelled.load(std::memory_order_acquire); }

private:
    const std::wstring m_caption;
    std::atomic<int64_t> m_minimum;
    std::atomic<int64_t> m_maximum;
    std::atomic<int64_t> m_step;
    std::atomic<int64_t> m_position;
    std::atomic<bool> m_cancelled{false};
};
