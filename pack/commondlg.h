#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// Common file dialog: a non-visual unit of its window, shown as a Qt file dialog (the same one
// on every platform). Its file name keeps the last confirmed full path, which pre-fills the next
// opening. The dialog asks nothing itself: an open dialog confirms only an existing file, a save
// dialog never asks about replacing (the program asks about the file it will really write) and
// adds no extension.
class CommonDlg : public QObject {
    Q_OBJECT
public:
    enum class Kind { Open, Save };

    explicit CommonDlg(QObject *parent = nullptr);

    void setKind(Kind kind) { dialogKind = kind; }
    Kind kind() const { return dialogKind; }
    // One entry "shown name|pattern;pattern": the dialog shows the name only and lists the files
    // that match any pattern, in any letter case.
    void setFilter(const QString &filter) { filterText = filter; }
    QString filter() const { return filterText; }
    void setFileName(const QString &path) { confirmedPath = path; }
    QString fileName() const { return confirmedPath; }
    // Asked each time the dialog opens for the folder it starts in; a confirmed path that
    // pre-fills the dialog takes it to that path's folder instead. Without one, or when the
    // folder it gives does not exist, the toolkit chooses.
    void setStartFolder(std::function<QString()> folder) { startFolder = std::move(folder); }

    // Shows the dialog modally over the owner; true when the user confirmed a non-empty name,
    // which then becomes the file name. A cancel changes nothing.
    bool show(QWidget *owner);

private:
    Kind dialogKind = Kind::Open;
    QString filterText;
    QString confirmedPath;
    std::function<QString()> startFolder;
};

// The Qt name filter for a "shown name|pattern;pattern" entry: "shown name (pattern pattern)".
QString QtNameFilter(const QString &filter);

// True when the file name (no folder) matches a pattern of the entry, in any letter case, as the
// dialog lists files.
bool FilterMatches(const QString &filter, const QString &fileName);
