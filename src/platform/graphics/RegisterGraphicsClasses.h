#pragma once

namespace OrvelGDI {

// Makes the colour, fill, line-style and mapper classes known by name, so that
// archives and property bags can re-create them. Called once at start-up.
void RegisterGraphicsClasses();

} // namespace OrvelGDI
