#include "models/card.h"
