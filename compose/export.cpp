#include "compose/export.h"

#include "compose/dialogfolders.h"
#include "desktop/window.h"
#include "pack/commondlg.h"
#include "pack/pictureex.h"
#include "pictures/encoders.h"
#include "runtime/files.h"
#include "ui/mainwindow.h"
#include "ui/programboxes.h"

#include <QFileInfo>

#include <optional>

namespace {
// The dialog asks nothing about replacing: the file written is the confirmed name plus the
// extension, so the question is asked here, about that file.
bool mayReplace(QWidget *owner, const QString &path) {
    const QFileInfo target(path);
    if (!target.exists())
        return true;
    return AskYesNo(owner, QStringLiteral("信息："),
                    QStringLiteral("“%1”已存在。要替换它吗？").arg(target.fileName()));
}

// A save that failed says so, under a title of its own: otherwise it would look exactly like
// one that worked.
void reportFailure(const QString &path, const QString &reason) {
    ShowMessage(QStringLiteral("无法保存“%1”：%2").arg(QFileInfo(path).fileName(), reason),
                QStringLiteral("错误："));
}
} // namespace

QImage CaptureCanvas(MainWindow &window) {
    // The scene painted afresh, not the screen copied: what the screen shows is the same painting
    // of the same scene, at the screen's scale, and the file is one pixel per canvas pixel.
    return window.document.paintedAvatar();
}

QByteArray EncodeCanvas(MainWindow &window, PictureFormat format) {
    const QImage bitmap = CaptureCanvas(window);
    if (bitmap.isNull())
        return {};
    return EncodePicture(bitmap, format);
}

void ExportAvatar(MainWindow &window, const QString &extension) {
    // The extension is appended as it stands (".Gif" included); it names the format as any
    // suffix does.
    const std::optional<PictureFormat> format = FormatForSuffix(extension.mid(1));
    if (!format)
        return;
    // The dialog, the question and the message come and go before the window is active again.
    const ActivationReturn back;
    CommonDlg &dialog = *window.saveDialog;
    if (!dialog.show(&window) || dialog.fileName().isEmpty())
        return;
    const QString path = dialog.fileName() + extension;
    // Refused before the question: no answer could make a folder or a device take the file.
    if (const QString refusal = SaveTargetRefusal(path); !refusal.isEmpty())
        return reportFailure(path, refusal);
    if (!mayReplace(&window, path))
        return;
    const QByteArray bytes = EncodeCanvas(window, *format);
    if (bytes.isEmpty())
        return reportFailure(path, QStringLiteral("头像未能生成"));
    QString reason;
    if (!WriteFileBytes(path, bytes, &reason))
        return reportFailure(path, reason);
    RememberFolderOf(AvatarFolderSetting, path);
    ShowMessage(QStringLiteral("已成功生成铲影坊！"), QStringLiteral("信息："));
}
