#include "ui/aboutwindowcontrols.h"

#include "pack/buttonex.h"
#include "pack/fonts.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "pack/skin.h"
#include "pack/windowex.h"
#include "runtime/files.h"
#include "ui/aboutwindow.h"
#include "ui/buildsettings.h"
#include "ui/controltable.h"

using controltable::row;
using A = AboutWindow;

namespace {
constexpr bool Window = false;
constexpr char LinkCaption[] = ">>>>>>>>>";
constexpr int FirstLinkLine = 4; // the line of AboutText that 按钮EX7 lies on, counted from 0

// The seven units in stacking order: the first row lies on top of every later row it overlaps.
// The link buttons lie on the last three lines of the text, right of their captions.
const ControlRow<AboutWindow> aboutWindowRows[] = {
    row<&A::closeButton, A>("按钮EX3", Window, {269, 24, 32, 24}, "关闭"),
    row<&A::forumButton, A>("按钮EX2", Window, {109, 213, 123, 18}, LinkCaption),
    row<&A::microblogButton, A>("按钮EX1", Window, {111, 230, 123, 18}, LinkCaption),
    row<&A::spaceButton, A>("按钮EX7", Window, {83, 196, 123, 18}, LinkCaption),
    row<&A::infoLabel, A>("标签EX1", Window, {23, 133, 280, 147}),
    row<&A::logo, A>("图片框EX1", Window, {118, 37, 80, 88}),
    row<&A::skin, A>("窗口EX1", Window, {0, 0, 60, 60}),
};

// Nothing but the caption in the normal state; a flat white plate when hot, a grey one when
// pressed, both at 60 % opacity and stretched whole to the button.
Skin LinkButtonSkin() {
    return Skin({QString(), QStringLiteral(":/skins/link_button_hot.png"),
                 QStringLiteral(":/skins/link_button_pressed.png"), QString()},
                QMargins());
}

void ApplyLooks(AboutWindow &w) {
    const Skin skin = LinkButtonSkin();
    for (ButtonEx *button : {w.closeButton, w.forumButton, w.microblogButton, w.spaceButton})
        button->setSkin(skin);

    w.infoLabel->setText(AboutText());
    w.infoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w.infoLabel->setWordWrap(true);
    w.infoLabel->setTextFont(CaptionFont());
    w.infoLabel->setHalo(false);
    w.infoLabel->setTextColor(Qt::black);

    // The arrows rest on the baseline of their line of the text (as far down as the button
    // reaches) instead of being centred in the button, which would raise them above the line.
    ButtonEx *const links[] = {w.spaceButton, w.forumButton, w.microblogButton};
    for (int k = 0; k < 3; ++k) {
        const std::optional<qreal> line =
            w.infoLabel->captionText().lineBaseline(FirstLinkLine + k, w.infoLabel->size());
        if (line)
            links[k]->setCaptionBaseline(w.infoLabel->y() + *line - links[k]->y());
    }

    w.logo->setDisplayMode(PictureEx::DisplayMode::Fit);
    w.logo->setPictureBytes(ReadFileBytes(QStringLiteral(":/pictures/about_logo.png")));
}
} // namespace

void BuildAboutWindowControls(AboutWindow &window) {
    controltable::build(window, aboutWindowRows);
    ApplyLooks(window);
}

QString AboutText() {
    static const char *const lines[] = {
        "版权所有：阿岚",
        "阿岚的QQ：" CHANYINGFANG_MAKER_CONTACT,
        "阿岚软件交流群：" CHANYINGFANG_MAKER_GROUP,
        "（群里不活跃，不建议加入，阿岚节假日会来看看）",
        "阿岚的空间：",
        "铲影坊系列论坛：",
        "阿岚的个人微博：",
    };
    QString text;
    for (const char *line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}
