#include "wizard/settingsreporting.h"

#include "ui/dialogs.h"

using namespace Qt::StringLiterals;

// On a failed read, the error is shown and the file is replaced with a default-constructed one.
// loaded.result keeps the failure.
settings::Loaded LoadSettingsReporting(Dialogs& dialogs, QWidget* parent, const QString& programFolder) {
    settings::Loaded loaded = settings::Load(programFolder);
    if (!loaded.result.ok) {
        ShowMessage(dialogs, parent, u"Ошибка"_s, loaded.result.error, true);
        loaded.file = TSettingsFile();
    }
    return loaded;
}
