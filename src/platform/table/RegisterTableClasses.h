#pragma once
namespace Table {
// The engine's classes that records name.
void RegisterTableClasses();
} // namespace Table
