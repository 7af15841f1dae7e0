#include <QObject>
#include "WindowTestMain.h"
class AccessibilityTest final : public QObject { Q_OBJECT };
HUEPICK_WINDOW_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
