#pragma once

// Registers the geometry library's run-time classes (called once at start-up).
void O2DRegisterClasses();
