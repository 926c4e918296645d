#pragma once

/// Puts the scene "table" together: the world and its background, the interface's root, the controller and its input.
void BuildTableScene();
