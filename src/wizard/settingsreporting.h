#pragma once

#include <QString>

#include "storage/settingsfile.h"

class Dialogs;
class QWidget;

// The settings file as it is now, for the main window and the final page. A read error is shown to
// the user ("Ошибка" with the system's reason) and reads as a file without records.
settings::Loaded LoadSettingsReporting(Dialogs& dialogs, QWidget* parent, const QString& programFolder);
