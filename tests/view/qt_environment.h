#pragma once
// What every view test needs: one QApplication for the whole run, offscreen
// unless told otherwise, and a scratch folder for the scripted platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <filesystem>
#include <memory>

namespace view_support {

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
        previousHandler = qInstallMessageHandler(quietRaise);
        app_ = std::make_unique<QApplication>(argc_, argv_);
        // As with a screen reader attached: widgets keep their accessible trees current.
        QAccessible::setActive(true);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[11] = "view_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Inline: registered once however many test files include this.
[[maybe_unused]] inline ::testing::Environment* const qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

inline std::filesystem::path scratch() {
    auto p = std::filesystem::temp_directory_path() / "vfp-trainer-view-tests";
    std::filesystem::create_directories(p);
    return p;
}

}  // namespace view_support
