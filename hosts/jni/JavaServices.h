#pragma once

namespace java {

/// Makes the Java host's device utilities and billing plug-in the game's services.
void installServices();

}  // namespace java
