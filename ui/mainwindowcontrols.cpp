#include "ui/mainwindowcontrols.h"

#include "pack/buttonex.h"
#include "pack/choiceboxex.h"
#include "pack/clickfocus.h"
#include "pack/commondlg.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/labelex.h"
#include "pack/minutesboxex.h"
#include "pack/pictureex.h"
#include "pack/windowex.h"
#include "paint/avatarlayout.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowlooks.h"

using controltable::row;
using M = MainWindow;
using L = MainWindowLooks;

namespace {
constexpr bool Group = true;
constexpr bool Window = false;

// The 29 controls in stacking order: the first row lies on top of every later row it overlaps.
// Each wears its kind's look unless its row names another. Tab goes as the controls stand, row by
// row from left to right: in the driver group the width, its check box and reset button; the
// height, its check box and reset button; the slogan and 换人; the count and its refresh button;
// then the list below it. The canvas comes next: the photo is placed on it once the driver and
// the excavator are chosen, and it stands right above the bottom row, whose buttons, which save
// what it shows, follow from left to right. So the width box stays first and holds the focus
// when the window opens, as it always did.
const ControlRow<MainWindow> mainWindowRows[] = {
    row<&M::countCaption>("标签EX6", Group, {234, 88, 40, 16}, "数量"),
    row<&M::countEdit>("编辑框EX4", Group, {276, 86, 36, 18}, "12").tab(9),
    row<&M::refreshButton>("按钮EX9", Group, {312, 83, 82, 24}, "刷新挖掘机").tab(10),
    row<&M::aboutButton>("按钮EX8", Window, {13, 304, 112, 34}, "关于&更多好玩").tab(13),
    row<&M::makerSpaceButton>("按钮EX7", Window, {130, 304, 136, 34}, "访问阿岚的空间").tab(14),
    row<&M::saveDialog>("通用对话框2", Window, {136, 8, 26, 26}),
    row<&M::exportGifButton>("按钮EX6", Window, {268, 304, 136, 34}, "生成为Gif格式图片").tab(15),
    row<&M::exportJpgButton>("按钮EX5", Window, {543, 304, 136, 34}, "生成为Jpg格式图片").tab(17),
    row<&M::exportPngButton>("按钮EX4", Window, {406, 304, 136, 34}, "生成为Png格式图片").tab(16),
    row<&M::tipLabel, &L::tip>("标签EX5", Group, {9, 88, 222, 16},
                               "Tip:适当的加入空格可以使其更完美哦~"),
    row<&M::resetSloganButton>("按钮EX3", Group, {300, 39, 64, 24}, "默认位置").tab(6),
    row<&M::resetDriverButton>("按钮EX2", Group, {300, 17, 64, 24}, "默认位置").tab(3),
    row<&M::moveSloganCheck>("选择框EX2", Group, {195, 43, 93, 15}, "调整标语位置").tab(5),
    row<&M::sloganCaption>("标签EX4", Group, {69, 64, 72, 16}, "驾驶员标语："),
    row<&M::sloganEdit>("编辑框EX3", Group, {144, 64, 192, 18}, "Lk丶阿岚").tab(7),
    row<&M::driverPreview>("图片框EX3", Group, {4, 21, 65, 65}),
    row<&M::heightEdit>("编辑框EX2", Group, {137, 42, 56, 16}, "65").tab(4),
    row<&M::widthEdit>("编辑框EX1", Group, {137, 23, 56, 16}, "66").tab(1),
    row<&M::heightCaption>("标签EX3", Group, {69, 42, 72, 16}, "驾驶员高"),
    row<&M::widthCaption>("标签EX2", Group, {69, 21, 72, 16}, "驾驶员宽"),
    row<&M::moveDriverCheck>("选择框EX1", Group, {195, 23, 118, 15}, "调整驾驶员位置").tab(2),
    row<&M::changeDriverButton>("按钮EX1", Group, {339, 61, 50, 24}, "换人").tab(8),
    row<&M::driverGroup>("分组框EX1", Window, {280, 37, 400, 107}, "挖掘机驾驶员"),
    row<&M::openDialog>("通用对话框1", Window, {224, 8, 26, 26}),
    row<&M::catalogueList>("图标列表框EX1", Window, {279, 145, 401, 155}).tab(11),
    row<&M::sloganLabel, &L::slogan>("标签EX1", Window, SloganLabelRect, DefaultSlogan),
    row<&M::driverPhoto>("图片框EX2", Window, DriverPhotoRect),
    row<&M::canvas>("图片框EX1", Window, CanvasRect).tab(12),
    row<&M::skin>("窗口EX1", Window, {0, 0, 60, 60}),
};
} // namespace

void BuildMainWindowControls(MainWindow &window) {
    controltable::build(
        window, mainWindowRows, +[](MainWindow &w) -> QWidget * { return w.driverGroup; });
    // A click on the canvas, or on the photo or the slogan lying on it, gives the canvas the
    // keyboard focus (with no cue, as from any click): the arrows, Ctrl+C and Ctrl+V then act on
    // the avatar rather than on the edit box that had the focus.
    window.canvas->setFocusPolicy(Qt::StrongFocus);
    GiveClickFocusTo(window.driverPhoto, window.canvas);
    GiveClickFocusTo(window.sloganLabel, window.canvas);
}
