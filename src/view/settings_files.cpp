#include "view/settings_files.h"

#include <QSettings>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace view {

namespace {

// The settings files in the order they are read: the user's, then the system-wide ones.
// Relative folders are ignored, as the XDG base directory rules say: once the exam starts,
// the current folder is the candidate's, and a file there must not set the end password.
std::vector<std::string> settingsFiles() {
    std::vector<std::filesystem::path> folders;
    const char* home = std::getenv("XDG_CONFIG_HOME");
    if (home && home[0] == '/') folders.emplace_back(home);
    else if (const std::filesystem::path user = ui::userHome(); user.is_absolute()) folders.push_back(user / ".config");
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    const std::string list = dirs && *dirs ? dirs : "/etc/xdg";
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (start < end && list[start] == '/') folders.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    std::vector<std::string> files;
    for (const auto& folder : folders) {
        const std::string file = (folder / "vfp-trainer" / "vfp-trainer.conf").lexically_normal().string();
        if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
    return files;
}

// What is in a settings file's place: nothing, something that is skipped (and why), or the
// bytes of a file.
struct Place {
    enum Kind { Nothing, Skipped, Read } kind = Nothing;
    std::string why = {};
    QByteArray bytes = {};
};

const Place kCannotBeRead{Place::Skipped, "cannot be read"};
const Place kTooLarge{Place::Skipped, "is too large to be a settings file (over 1 MiB)"};

const char* notAFile(mode_t mode) {
    if (S_ISREG(mode)) return nullptr;
    if (S_ISDIR(mode)) return "is a folder, not a settings file";
    if (S_ISFIFO(mode)) return "is a named pipe, not a settings file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a settings file";
    if (S_ISSOCK(mode)) return "is a socket, not a settings file";
    return "is not a settings file";
}

// Looks once at what is there, and opens it only when it is a regular file, after links,
// small enough to be settings. Nothing here waits: should the place change between the look
// and the open, the open does not wait for a writer and the read stops past the limit.
Place look(const std::string& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return {};
    if (S_ISLNK(st.st_mode) && ::stat(file.c_str(), &st) != 0)
        return {Place::Skipped, errno == ELOOP ? "is a link that loops" : "is a link that leads nowhere"};
    if (const char* what = notAFile(st.st_mode)) return {Place::Skipped, what};
    if (st.st_size > kMaxSettingsFile) return kTooLarge;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return kCannotBeRead;
    QByteArray bytes;
    char buffer[1 << 16];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) != 0 && bytes.size() <= kMaxSettingsFile) {
        if (n > 0) bytes.append(buffer, n);
        else if (errno != EINTR) break;
    }
    ::close(fd);
    if (n < 0) return kCannotBeRead;
    if (bytes.size() > kMaxSettingsFile) return kTooLarge;
    return {Place::Read, {}, bytes};
}

// The key's value as Qt's reader decodes the bytes, if they set it; false when they cannot
// be handed to the reader. The reader takes a file by name: it gets an in-memory copy of the
// bytes already read, so that a file is read once and what is decoded is what was looked at.
// Every copy carries a time of its own, since the reader reuses what it read of a name of
// the same size and time.
bool iniValue(const QByteArray& bytes, const QString& key, std::optional<QVariant>& value) {
    static long copies = 0;
    const int fd = ::memfd_create("vfp-trainer.conf", MFD_CLOEXEC);
    if (fd < 0) return false;
    bool copied = true;
    for (qsizetype done = 0; copied && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n > 0) done += n;
        else copied = n < 0 && errno == EINTR;
    }
    const timespec stamp{++copies, 0};
    const timespec times[2] = {stamp, stamp};
    const QString name = QString("/proc/self/fd/%1").arg(fd);
    copied = copied && ::futimens(fd, times) == 0 && ::access(name.toLocal8Bit().constData(), R_OK) == 0;
    if (copied) {
        const QSettings settings(name, QSettings::IniFormat);
        if (settings.contains(key)) value = settings.value(key);
    }
    ::close(fd);
    return copied;
}

// What the file holds for a key as written: the text after "=" on its line, blanks around
// it taken off; nothing without such a line.
std::optional<QString> writtenValue(const QByteArray& bytes, const QString& key) {
    const qsizetype slash = key.lastIndexOf('/');
    const QString section = slash < 0 ? QString("General") : key.left(slash);
    const QString name = key.mid(slash + 1);
    QString current = "General";
    std::optional<QString> value;
    for (const QString& raw : QString::fromUtf8(bytes).split('\n')) {
        const QString line = raw.trimmed();
        const qsizetype eq = line.indexOf('=');
        if (line.startsWith('[') && line.endsWith(']')) current = line.mid(1, line.size() - 2).trimmed();
        else if (current == section && eq > 0 && line.left(eq).trimmed() == name) value = line.mid(eq + 1).trimmed();
    }
    return value;
}

// A value written as one string in double quotes, which the format reads with its escapes
// decoded and no list, comment or value of another kind in it.
bool quotedWhole(const QString& written) {
    if (written.size() < 2 || !written.startsWith('"')) return false;
    for (qsizetype i = 1; i < written.size(); ++i) {
        if (written[i] == '\\') ++i;
        else if (written[i] == '"') return i == written.size() - 1;
    }
    return false;
}

}  // namespace

ui::Setting readSetting(const std::string& key) {
    const QString name = QString::fromStdString(key);
    ui::Setting out;
    for (const std::string& file : settingsFiles()) {
        Place place = look(file);
        std::optional<QVariant> v;
        if (place.kind == Place::Read && !iniValue(place.bytes, name, v)) place = kCannotBeRead;
        if (place.kind == Place::Skipped) out.skipped.push_back({file, place.why});
        if (!v) continue;
        QString text;
        switch (v->typeId()) {
            case QMetaType::QString: text = v->toString(); break;
            case QMetaType::QStringList:
                // The reader splits a value at its commas and drops the blanks around them.
                text = v->toStringList().join(',');
                out.changed = "is read as a list, its parts joined by commas";
                break;
            default:
                // A value beginning with "@" is read as a value of its own kind.
                text = v->toString();
                out.changed = v->isValid() ? std::string("is read as a value of type ") + v->typeName() + ", not as text"
                                           : "is read as no value";
        }
        const std::optional<QString> written = writtenValue(place.bytes, name);
        if (written && ((quotedWhole(*written) && v->typeId() == QMetaType::QString) || *written == text))
            out.changed.clear();
        else if (written && out.changed.empty())
            out.changed = "is read other than written (a backslash escapes, a semicolon starts a comment)";
        out.text = text.toStdString();
        out.from = file;
        break;
    }
    return out;
}

}  // namespace view
