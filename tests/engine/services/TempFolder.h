#pragma once
#include "support/TempFolder.h"

namespace engine::test {
using TempFolder = testsupport::TempFolder;
}  // namespace engine::test
