#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "ui/platform.h"

namespace ui {

namespace {
constexpr const char* kNoHome = "找不到用户的主文件夹（没有设置HOME，用户数据库中也没有）";

// Why p is no folder: missing, or something else stands at its path.
std::string noFolder(const char* what, const std::filesystem::path& p) {
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) return p.string() + "不是文件夹";
    return what + p.string() + "不存在";
}
}  // namespace

std::filesystem::path userHome() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir)
        return found->pw_dir;
    return {};
}

FileSystem::FileSystem(std::filesystem::path root, bool changeProcessFolder)
    : root_(std::move(root)), current_(root_), changeProcess_(changeProcessFolder) {}

std::filesystem::path FileSystem::map(std::string_view windowsPath) const {
    std::string_view rest = windowsPath;
    if (rest.size() >= 2 && rest[1] == ':') rest.remove_prefix(2);  // the drive
    std::filesystem::path out = root_;
    std::string part;
    for (char ch : rest) {
        if (ch == '\\' || ch == '/') {
            // ".." and "." never climb out of the root.
            if (!part.empty() && part != "." && part != "..") out /= part;
            part.clear();
        } else {
            part += ch;
        }
    }
    if (!part.empty() && part != "." && part != "..") out /= part;
    return out;
}

bool FileSystem::folderExists(std::string_view windowsPath) const {
    if (root_.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_directory(map(windowsPath), ec);
}

bool FileSystem::makeFolder(std::string_view windowsPath) {
    if (root_.empty()) {
        failure_ = kNoHome;
        return false;
    }
    std::error_code ec;
    auto p = map(windowsPath);
    std::filesystem::create_directory(p, ec);
    if (!ec && std::filesystem::is_directory(p, ec)) return true;
    std::error_code probe;
    if (!std::filesystem::is_directory(p.parent_path(), probe))
        failure_ = noFolder("上级文件夹", p.parent_path());
    else if (std::filesystem::exists(p, probe))
        failure_ = p.string() + "已被同名文件占用";
    else
        failure_ = "没有在" + p.parent_path().string() + "中建立文件夹的权限";
    return false;
}

bool FileSystem::changeFolder(std::string_view windowsPath) {
    if (root_.empty()) {
        failure_ = kNoHome;
        return false;
    }
    std::error_code ec;
    auto p = map(windowsPath);
    if (!std::filesystem::is_directory(p, ec)) {
        failure_ = noFolder("文件夹", p);
        return false;
    }
    if (changeProcess_) {
        std::filesystem::current_path(p, ec);
        if (ec) {
            failure_ = "无法进入文件夹" + p.string();
            return false;
        }
    }
    current_ = p;
    return true;
}

}  // namespace ui

namespace ui {

std::vector<int> buttonAnswers(int buttons) {
    switch (buttons) {
        case mb::OKCancel: return {mb::OK, mb::Cancel};
        case mb::AbortRetryIgnore: return {mb::Abort, mb::Retry, mb::Ignore};
        case mb::YesNoCancel: return {mb::Yes, mb::No, mb::Cancel};
        case mb::YesNo: return {mb::Yes, mb::No};
        case mb::RetryCancel: return {mb::Retry, mb::Cancel};
        default: return {mb::OK};
    }
}

}  // namespace ui
