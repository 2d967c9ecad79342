#include "ui/aboutwindowcontrols.h"

#include "pack/buttonex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "pack/skin.h"
#include "pack/windowex.h"
#include "paint/fonts.h"
#include "ui/aboutwindow.h"
#include "ui/buildsettings.h"
#include "ui/controltable.h"
#include "ui/windowskins.h"

#include <optional>

namespace {
// The looks of the about window's controls by kind. The window has one label and one picture
// box, so their kinds' looks are theirs.
struct AboutWindowLooks {
    // Nothing but the caption in the normal state; a flat white plate when hot, a grey one when
    // pressed, both at 60 % opacity and stretched whole to the button.
    Skin linkButtonSkin{{QString(), QStringLiteral(":/skins/link_button_hot.png"),
                         QStringLiteral(":/skins/link_button_pressed.png"), QString()},
                        QMargins()};

    void operator()(ButtonEx &button) const { button.setSkin(linkButtonSkin); }

    // A link button on line `Line` of the information text, counted from 0: its arrows rest on
    // the baseline of that line (as far down as the button reaches) instead of being centred in
    // the button, which would raise them above the line. The text is built before the links,
    // which lie above it.
    template <int Line> void link(ButtonEx &button) const {
        (*this)(button);
        const LabelEx &text = *static_cast<const AboutWindow *>(button.parentWidget())->infoLabel;
        const std::optional<qreal> baseline = text.captionText().lineBaseline(Line, text.size());
        if (baseline)
            button.setCaptionBaseline(text.y() + *baseline - button.y());
    }

    // The information text: top-left, wrapped, the caption face drawn plainly in black.
    void operator()(LabelEx &label) const {
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setWordWrap(true);
        label.setTextFont(CaptionFont());
        label.setHalo(false);
        label.setTextColor(Qt::black);
    }

    // The logo, scaled down to the box keeping its proportions, never enlarged.
    void operator()(PictureEx &picture) const {
        picture.setDisplayMode(PictureEx::DisplayMode::Fit);
    }

    void operator()(WindowEx &skin) const { ApplyAboutWindowSkin(skin); }
};

constexpr char AboutTextUtf8[] = "版权所有：阿岚\r\n"
                                 "阿岚的QQ：" CHANYINGFANG_MAKER_CONTACT "\r\n"
                                 "阿岚软件交流群：" CHANYINGFANG_MAKER_GROUP "\r\n"
                                 "（群里不活跃，不建议加入，阿岚节假日会来看看）\r\n"
                                 "阿岚的空间：\r\n"
                                 "铲影坊系列论坛：\r\n"
                                 "阿岚的个人微博：\r\n";
} // namespace

template <> struct LooksOf<AboutWindow> { using type = AboutWindowLooks; };

namespace {
using controltable::row;
using A = AboutWindow;
using L = AboutWindowLooks;

constexpr bool Window = false;
constexpr char LinkCaption[] = ">>>>>>>>>";

// The seven units in stacking order: the first row lies on top of every later row it overlaps.
// The link buttons lie on the last three lines of the text, right of their captions. Tab goes
// from the close button at the top down the links.
const ControlRow<AboutWindow> aboutWindowRows[] = {
    row<&A::closeButton>("按钮EX3", Window, {269, 24, 32, 24}, "关闭").tab(1),
    row<&A::forumButton, &L::link<5>>("按钮EX2", Window, {109, 213, 123, 18}, LinkCaption).tab(3),
    row<&A::microblogButton, &L::link<6>>("按钮EX1", Window, {111, 230, 123, 18}, LinkCaption)
        .tab(4),
    row<&A::spaceButton, &L::link<4>>("按钮EX7", Window, {83, 196, 123, 18}, LinkCaption).tab(2),
    row<&A::infoLabel>("标签EX1", Window, {23, 133, 280, 147}, AboutTextUtf8),
    row<&A::logo>("图片框EX1", Window, {118, 37, 80, 88}, ":/pictures/about_logo.png"),
    row<&A::skin>("窗口EX1", Window, {0, 0, 60, 60}),
};
} // namespace

void BuildAboutWindowControls(AboutWindow &window) {
    controltable::build(window, aboutWindowRows);
}

QString AboutText() {
    return QString::fromUtf8(AboutTextUtf8);
}
