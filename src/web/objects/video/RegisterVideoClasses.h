#pragma once
// Registers the serialisable video classes. Called once at start-up.

void RegisterVideoClasses();
