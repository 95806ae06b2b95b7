#pragma once
// Registers the page-measure classes (margins) once, at start-up.

void RegisterPageClasses();
