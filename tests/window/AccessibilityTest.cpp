#include "WindowTestMain.h"
