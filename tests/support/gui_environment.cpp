// Fonts, and so every painted caption, need a GUI application object, and widgets a widget
// application. Linked into every test program; it creates the one application before the first
// test.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>
#ifdef QT_WIDGETS_LIB
#include <QApplication>
using TestApplication = QApplication;
#else
using TestApplication = QGuiApplication;
#endif

namespace {

class GuiEnvironment final : public ::testing::Environment {
  public:
    void SetUp() override {
        // No test needs a display: run offscreen unless told otherwise.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QCoreApplication::instance()) app_ = std::make_unique<TestApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[6] = "tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<TestApplication> app_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace
