// The street's cat. It only sits there; it has no behaviour of its own.
#pragma once

#include "platform/core/Component.h"

class Kucing : public platform::Component {};
