#include "shell/syllabus_window.h"

#include "app/trainer.h"
#include "shell/syllabus.h"
#include "ui/text.h"

namespace shell {

SyllabusWindow::SyllabusWindow(Trainer& t) : Screen(t, "Form46") {}

void SyllabusWindow::design() {
    setCaption("二级Visual FoxPro考试大纲（最新版）");
    setBorder(ui::Border::Sizable, true, true);
    setCentered(true);
    setSize(720, 520);
    Text1.move(0, 0, 720, 520);
    Text1.setAccessibleName("考试大纲");
    Text1.setMultiLine(true);
    Text1.setScrollBars(ui::ScrollBars::Vertical);
    Text1.setLocked(true);
    Text1.setBackColor(ui::sys::WindowBackground);
    Text1.setText("Text1");
}

void SyllabusWindow::onLoad() { Text1.setText(ui::join(kSyllabusLines, ui::CRLF)); }

}  // namespace shell
