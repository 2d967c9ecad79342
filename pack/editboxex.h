#pragma once

#include <QLineEdit>

// Single-line edit box. contentChanged() fires after every change the user makes to the text.
class EditboxEx : public QLineEdit {
    Q_OBJECT
public:
    explicit EditboxEx(QWidget *parent = nullptr);

signals:
    void contentChanged();
};
