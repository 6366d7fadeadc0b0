#pragma once
// What every view test needs: one QApplication for the whole run, offscreen
// unless told otherwise, settings folders of its own, and a scratch folder for
// the scripted platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <string>

namespace view_support {

inline std::filesystem::path scratch() {
    auto p = std::filesystem::temp_directory_path() / "vfp-trainer-view-tests";
    std::filesystem::create_directories(p);
    return p;
}

// The settings folder the real platform reads (XDG_CONFIG_HOME), one per test process:
// never the candidate's own settings, never another test's.
inline std::filesystem::path configHome() {
    return scratch() / ("config-" + std::to_string(QCoreApplication::applicationPid()));
}

// The system-wide settings folder (XDG_CONFIG_DIRS), one per test process, never the machine's.
inline std::filesystem::path configDirs() {
    return scratch() / ("system-config-" + std::to_string(QCoreApplication::applicationPid()));
}

// The trainer's settings file in the user's folder and in the system-wide one.
inline std::filesystem::path settingsFile() { return configHome() / "vfp-trainer" / "vfp-trainer.conf"; }
inline std::filesystem::path systemSettingsFile() { return configDirs() / "vfp-trainer" / "vfp-trainer.conf"; }

inline QtMessageHandler previousHandler = nullptr;

// The offscreen platform has no window stacking and says so on every raise.
inline void quietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("does not support raise()")) return;
    if (previousHandler) previousHandler(type, context, message);
}

// Gone before the process exits: Qt must not be torn down by static destructors.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        for (const auto& f : {settingsFile(), systemSettingsFile()}) {
            std::filesystem::remove_all(f.parent_path().parent_path());
            std::filesystem::create_directories(f.parent_path());
        }
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(configHome().string()));
        qputenv("XDG_CONFIG_DIRS", QByteArray::fromStdString(configDirs().string()));
        previousHandler = qInstallMessageHandler(quietRaise);
        app_ = std::make_unique<QApplication>(argc_, argv_);
        // As with a screen reader attached: widgets keep their accessible trees current.
        QAccessible::setActive(true);
    }
    void TearDown() override {
        app_.reset();
        std::filesystem::remove_all(configHome());
        std::filesystem::remove_all(configDirs());
    }

private:
    int argc_ = 1;
    char name_[11] = "view_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Inline: registered once however many test files include this.
[[maybe_unused]] inline ::testing::Environment* const qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace view_support
