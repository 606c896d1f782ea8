#pragma once

#include <QString>

// A GL_RENDERER string of a rasterizer that runs on the CPU (llvmpipe,
// softpipe, SwiftShader, ...): there every sample and every texture read is
// shaded by the processor the interface runs on.
bool isSoftwareRenderer(const QString &renderer);
