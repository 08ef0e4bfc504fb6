#pragma once

#include "writer/Canvas.h"

namespace kalvo::writer {

// The commands that take no block, by name.
using Command = void (*)(const Canvas&, Arguments&);
using Commands = QHash<QString, Command>;

Commands shapeCommands();
Commands textCommands();
Commands timelineCommands();

}  // namespace kalvo::writer
