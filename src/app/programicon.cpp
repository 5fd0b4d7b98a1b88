#include "app/programicon.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

QIcon ProgramIcon() {
    const QDir folder(u":/icons"_s);
    QStringList files = folder.entryList({u"*.png"_s}, QDir::Files);
    // Smallest first: on X11 Qt hands the sizes to the window manager in this order and stops at the
    // first one too large for it, so a large size early would leave the taskbar without the small ones.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return QFileInfo(a).baseName().toInt() < QFileInfo(b).baseName().toInt();
    });
    QIcon icon;
    for (const QString& file : files) {
        icon.addFile(folder.filePath(file));
    }
    return icon;
}
