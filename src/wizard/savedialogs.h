#pragma once

#include <QDialog>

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

// "Сохранение в черновик": the order lacks values and can only be kept as a draft.
class TSaveNotFullForm : public QDialog {
    Q_OBJECT

public:
    explicit TSaveNotFullForm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Да"
    QPushButton* Button2 = nullptr;  // "Нет"
    bool yes = false;                // only "Да" sets it
};

// True when the user wants the draft saved.
bool AskSaveDraft(Dialogs& dialogs, QWidget* parent);

// "Удаление черновика": the order continued from a draft is now saved complete.
class TDeletingForm : public QDialog {
    Q_OBJECT

public:
    explicit TDeletingForm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Да"
    QPushButton* Button2 = nullptr;  // "Нет"
    bool remove = false;             // the draft is kept unless "Да" is pressed
};

// True when the user wants the draft deleted.
bool AskDeleteDraft(Dialogs& dialogs, QWidget* parent);
