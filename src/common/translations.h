#pragma once

// Loads Qt's own Russian translations, so that the standard dialogs (open, print, message box
// buttons) and the system messages Qt translates speak Russian like the rest of the program.
// Returns false when the translation files are not installed; the program then goes on in English.
bool InstallRussianTranslations();
