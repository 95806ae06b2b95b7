#pragma once
// Insertion slots of code fragments. A slot's number is stored in documents.
#include <cstdint>
#include <string_view>

namespace HTMLAnnotationSlots {

constexpr int32_t kObjectHeader = 6830; // placeholder names the owner ("$DESC$")
constexpr int32_t kObjectBody = 6846;
constexpr int32_t kHtmlPageText = 6856; // the whole text of an attached HTML page
constexpr int32_t kOldClickScript = 9791; // converted to a click action on load

// The placeholder text the code editors show in an empty slot; empty for an
// unknown slot or one without placeholder.
std::wstring_view GetPlaceholder(int32_t slot);

} // namespace HTMLAnnotationSlots
