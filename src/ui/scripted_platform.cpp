#include "ui/scripted_platform.h"

#include "ui/control.h"
#include "ui/form.h"

namespace ui {

ScriptedPlatform::ScriptedPlatform(std::filesystem::path root) : fs_(std::move(root), false) {}

int ScriptedPlatform::messageBox(const MessageBox& box) {
    boxes.push_back(box);
    if (onMessageBox) onMessageBox(box);
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    auto choices = buttonAnswers(box.buttons);
    std::size_t d = static_cast<std::size_t>(box.defaultButton - 1);
    return d < choices.size() ? choices[d] : choices.front();
}

int ScriptedPlatform::popupMenu(const Form& form, const Menu& menu) {
    MenuShown shown{form.name(), menu.name(), {}};
    for (const auto& item : menu.items) shown.items.push_back(item.caption);
    menus.push_back(std::move(shown));
    if (menuChoices.empty()) return -1;
    int c = menuChoices.front();
    menuChoices.pop_front();
    return c;
}

void ScriptedPlatform::shellOpen(const ShellRequest& request) { opened.push_back(request); }

namespace {
class RecordingBrowser : public BrowserObject {
public:
    RecordingBrowser(std::vector<ScriptedPlatform::Browser>& log, std::size_t at) : log_(log), at_(at) {}
    void setVisible(bool v) override { log_[at_].visible = v; }
    void navigate(const std::string& url) override { log_[at_].navigated.push_back(url); }

private:
    std::vector<ScriptedPlatform::Browser>& log_;
    std::size_t at_;
};
}  // namespace

std::unique_ptr<BrowserObject> ScriptedPlatform::createObject(const std::string& progId) {
    if (!browsersAvailable) return nullptr;
    browsers.push_back({progId, false, {}});
    return std::make_unique<RecordingBrowser>(browsers, browsers.size() - 1);
}

void ScriptedPlatform::keepOnTop(const Form& form) { topmost.push_back(form.name()); }

double ScriptedPlatform::rnd() {
    if (randoms.empty()) return 0;
    double v = randoms.front();
    randoms.pop_front();
    return v;
}

Setting ScriptedPlatform::setting(const std::string& key) {
    auto it = settings.find(key);
    return it == settings.end() ? Setting{} : it->second;
}

void ScriptedPlatform::raise(const Form& form) { raised.push_back(form.name()); }
void ScriptedPlatform::unloaded(const Form& form) { unloads.push_back(form.name()); }

}  // namespace ui
