#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Common file dialog: a non-visual unit of its window. Its file name keeps the last confirmed
// full path, which pre-fills the next opening.
class CommonDlg : public QObject {
    Q_OBJECT
public:
    enum class Kind { Open, Save };

    explicit CommonDlg(QObject *parent = nullptr);

    void setKind(Kind kind) { dialogKind = kind; }
    // A filter in the form "shown name|pattern;pattern".
    void setFilter(const QString &filter) { filterText = filter; }
    QString fileName() const { return confirmedPath; }

    // Shows the dialog modally over the owner; true when the user confirmed a non-empty name.
    bool show(QWidget *owner);

private:
    Kind dialogKind = Kind::Open;
    QString filterText;
    QString confirmedPath;
};
