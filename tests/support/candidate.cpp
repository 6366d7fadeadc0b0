#include "support/candidate.h"

#include <algorithm>
#include <random>

namespace testing_support {

TempFolder::TempFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("trainer-test-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}

Act click(std::string form, std::string control, int index) {
    return {Act::Kind::Click, std::move(form), std::move(control), index, {}, 0};
}
Act pick(std::string form, std::string control, std::string item) {
    return {Act::Kind::Select, std::move(form), std::move(control), -1, std::move(item), 0};
}
Act type(std::string form, std::string control, std::string text) {
    return {Act::Kind::Type, std::move(form), std::move(control), -1, std::move(text), 0};
}
Act rightClick(std::string form, std::string control, int index) {
    return {Act::Kind::RightClick, std::move(form), std::move(control), index, {}, 0};
}
Act closeBox(std::string form) { return {Act::Kind::Close, std::move(form), {}, -1, {}, 0}; }
Act menu(std::string form, std::string item) { return {Act::Kind::Menu, std::move(form), std::move(item), -1, {}, 0}; }
Act wait(long long ms) { return {Act::Kind::Advance, {}, {}, -1, {}, ms}; }

Candidate::Candidate() { app.start(); }

void play(Trainer& app, const Act& a) {
    switch (a.kind) {
        case Act::Kind::Click: app.click(a.form, a.control, a.index); break;
        case Act::Kind::Select: app.select(a.form, a.control, a.text); break;
        case Act::Kind::Type: app.type(a.form, a.control, a.text); break;
        case Act::Kind::RightClick: app.rightClick(a.form, a.control, a.index); break;
        case Act::Kind::Close: app.close(a.form); break;
        case Act::Kind::Advance: app.advance(a.ms); break;
        case Act::Kind::Menu: app.chooseMenu(a.form, a.control); break;
    }
}

void Candidate::play(const std::vector<Act>& acts) {
    for (const Act& a : acts) testing_support::play(app, a);
}

void Candidate::enterSection(int chapter, int section) {
    play({click("Form1", "Image1"), click("Form59", "Command2"), click("Form2", "Optton", chapter)});
    // The section list is filled by the chapter's click.
    play({pick("Form2", "List1", app.Form2.List1.list(section)), click("Form2", "Command1")});
}

std::vector<std::string> Candidate::loaded() const {
    std::vector<std::string> out;
    for (ui::Form* f : app.forms())
        if (f->loaded()) out.push_back(f->name());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace testing_support
