/*
 * Records each modal window and open-file request made by the code under test, then answers it
 * from the queues the test filled, taking the front entry first.
 */
#include "fakedialogs.h"

#include <QLabel>
#include <QMessageBox>

int FakeDialogs::Exec(QDialog& dialog) {
    Shown record{QString::fromLatin1(dialog.metaObject()->className()),
                 dialog.objectName(),
                 dialog.windowTitle(),
                 QString(),
                 {}};
    // Only a message box contributes the text field; other dialogs keep it empty.
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        record.text = box->text();
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isHidden()) {
            record.labels.append(label->text());
        }
    }
    shown.append(record);
    // Shown without a modal loop, so that the window's show and activation steps run as for a user.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    int result = QDialog::Rejected;
    // With nothing queued, reject() sets the result back to Rejected, and that value is returned.
    if (answers.empty()) {
        dialog.reject();
        result = dialog.result();
    } else {
        // The answer is taken off the queue before it runs, so a window it opens takes the next
        // queued answer.
        Answer answer = std::move(answers.front());
        answers.pop_front();
        result = answer(dialog);
    }
    dialog.hide();
    return result;
}

QString FakeDialogs::OpenFileName(QWidget*, const QString& initialPath, const QString& filter) {
    // Every request is recorded, even one answered by the empty path of a cancel.
    opened.append({initialPath, filter});
    if (openAnswers.empty()) {
        return {};
    }
    QString path = openAnswers.front();
    openAnswers.pop_front();
    return path;
}
