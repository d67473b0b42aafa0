#include <gmock/gmock.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);  // for fonts and images; no event loop runs
    return RUN_ALL_TESTS();
}
