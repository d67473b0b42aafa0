/*
 * Creates one QApplication on Qt's offscreen platform before the first test and destroys it after
 * the last; the variable must be set before the constructor reads it.
 */
#include <gtest/gtest.h>

#include <QApplication>

namespace {

/// Widgets without a display.
class Offscreen : public testing::Environment {
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application_.emplace(count_, arguments_.data());
    }
    void TearDown() override { application_.reset(); }

    // QApplication keeps references to the count and the array, so both have to outlive it.
    int count_ = 1;
    std::string name_ = "qt_tests";
    std::array<char*, 2> arguments_{name_.data(), nullptr};
    std::optional<QApplication> application_;
};

const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new Offscreen);

}  // namespace
