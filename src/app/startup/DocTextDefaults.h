#pragma once
// Gives the text commands the document's text defaults, kept in the
// document's settings under the "Default...TextAtts" keys.
void InstallDocTextDefaults();
