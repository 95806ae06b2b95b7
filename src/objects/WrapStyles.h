#pragma once
// How text wraps past an object, as the text engine names them in files. The
// names are stored in documents and must never change.
// (These belong with the text engine and move to it when it is built.)

#include "platform/kernel/EnumNames.h"

namespace Story {

// In the order the wrap-settings dialog offers them.
enum WrapStyle : int {
    WRAP_NONE = 0,
    WRAP_TOP_AND_BOTTOM = 1,
    WRAP_SQUARE = 2,
    WRAP_TIGHT = 3,
    WRAP_INSIDE = 4,
    WRAP_EDGE = 5,
};

enum WrapToSide : int {
    WRAP_SIDE_ALL = 0,
    WRAP_SIDE_BOTH = 1,
    WRAP_SIDE_LEFT = 2,
    WRAP_SIDE_RIGHT = 3,
    WRAP_SIDE_LARGEST = 4,
};

} // namespace Story

template <>
inline const wchar_t* const Kernel::EnumTraits<Story::WrapStyle>::c_names[] = {
    L"None", L"TopAndBottom", L"Square", L"Tight", L"Inside", L"Edge", L""};

template <>
inline const wchar_t* const Kernel::EnumTraits<Story::WrapToSide>::c_names[] = {
    L"All", L"BothSides", L"Left", L"Right", L"LargestSide", L""};
