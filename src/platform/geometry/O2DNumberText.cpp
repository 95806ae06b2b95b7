#include "platform/geometry/O2DNumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace O2DNumberText {

std::wstring Format(const double* values, int count) {
  std::wstring out;
  char buf[64];
  for (int i = 0; i < count; ++i) {
    const auto r = std::to_chars(buf, buf + sizeof buf, values[i]);
    if (i) out += L' ';
    out.append(buf, r.ptr);
  }
  return out;
}

bool Parse(std::wstring_view text, double* values, int count) {
  // The number characters are ASCII; anything else makes the text unusable.
  // Short texts (every matrix of a document) narrow on the stack.
  char local[256];
  std::string heap;
  char* narrow = local;
  if (text.size() > sizeof(local)) {
    heap.resize(text.size());
    narrow = heap.data();
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] < 0 || text[i] > 0x7F) return false;
    narrow[i] = static_cast<char>(text[i]);
  }
  const char* p = narrow;
  const char* end = p + text.size();
  for (int i = 0; i < count; ++i) {
    while (p < end && *p == ' ') ++p;
    double v = 0;
    const auto r = std::from_chars(p, end, v);
    if (r.ec != std::errc() || !std::isfinite(v)) return false;
    values[i] = v;
    p = r.ptr;
  }
  while (p < end && *p == ' ') ++p;
  return p == end;
}

}  // namespace O2DNumberText
