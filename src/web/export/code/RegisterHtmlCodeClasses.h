#pragma once
// Registers the code-fragment classes. Called once at start-up.

void RegisterHtmlCodeClasses();
