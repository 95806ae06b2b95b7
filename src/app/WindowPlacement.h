#pragma once
// A dialog's place on the screen kept in the settings between runs: the
// 44-byte placement record (length, flags, show command, minimised and
// maximised positions, normal rectangle) under the dialog's value name.
#include <cstdint>
#include <functional>
#include <string>

class OCRegistry;

struct WindowPlacementRecord {
    uint32_t length = 44;
    uint32_t flags = 0;
    uint32_t showCommand = 1;
    int32_t minX = -1, minY = -1;
    int32_t maxX = -1, maxY = -1;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class WindowPlacement {
public:
    static constexpr size_t kRecordSize = 44;
    // Whether a rectangle (left, top, right, bottom) shows on a screen now attached.
    using IsVisible = std::function<bool(int32_t, int32_t, int32_t, int32_t)>;

    // The application's main settings unless told otherwise.
    explicit WindowPlacement(std::wstring valueName, OCRegistry* registry = nullptr);

    bool Save(const WindowPlacementRecord& placement);
    // Only a stored record of exactly 44 bytes whose normal rectangle is
    // visible; otherwise the dialog keeps its default place.
    bool Restore(WindowPlacementRecord& placement, const IsVisible& visible) const;

private:
    OCRegistry* Registry() const;

    std::wstring m_name;
    OCRegistry* m_registry;
};
