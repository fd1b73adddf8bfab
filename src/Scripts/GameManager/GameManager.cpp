#include "Scripts/GameManager/GameManager.h"
