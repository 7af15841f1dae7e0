#include <QObject>
#include "WindowTestMain.h"
class ControlsTest final : public QObject { Q_OBJECT };
HUEPICK_WINDOW_TEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
