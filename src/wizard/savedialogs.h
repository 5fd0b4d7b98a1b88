#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

#include "order/order.h"
#include "ui/questionform.h"

class Dialogs;
class QLabel;
class QPushButton;

// The windows of saving an order.

// "Сохранение": the complete order was saved. Its first two buttons act while it stays open (the
// main window connects them); "Выход" or the close box ends it.
class TSaveFullForm : public QDialog {
    Q_OBJECT

public:
    explicit TSaveFullForm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Просмотр и печать карты заказа"
    QPushButton* Button2 = nullptr;  // "Отправить заказ по E-Mail"
    QPushButton* Button3 = nullptr;  // "Выход"

Q_SIGNALS:
    void previewRequested();
    void mailRequested();
};

// "Сохранение в черновик": the order lacks values and can only be kept as a draft. `reasons`, listed
// under the question, say what it lacks.
class TSaveNotFullForm : public TQuestionForm {
    Q_OBJECT

public:
    explicit TSaveNotFullForm(QWidget* parent = nullptr, const QStringList& reasons = {});

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;        // the reasons
    QPushButton* Button1 = nullptr;  // "Да": accepts
    QPushButton* Button2 = nullptr;  // "Нет"
};

// True when the user wants the draft saved.
bool AskSaveDraft(Dialogs& dialogs, QWidget* parent, const QStringList& reasons = {});

// What keeps an order from being complete: the final page's missing values, then every system page
// passed over with a value missing ("Система 2: страница измерений").
QStringList IncompleteOrderReasons(const QStringList& finalPageMissing,
                                   const std::array<std::array<qint32, 2>, kMaxSystems>& pageChecks);

// "Удаление черновика": the order continued from a draft is now saved complete.
class TDeletingForm : public TQuestionForm {
    Q_OBJECT

public:
    explicit TDeletingForm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Да": accepts
    QPushButton* Button2 = nullptr;  // "Нет"
};

// True when the user wants the draft deleted.
bool AskDeleteDraft(Dialogs& dialogs, QWidget* parent);
