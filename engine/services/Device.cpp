#include "engine/services/Device.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <utility>

namespace engine {
namespace {

std::optional<std::string> g_override;
std::optional<std::string> g_machineId;  // read once: it does not change while the game runs

bool IsMachineId(const std::string& text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

std::string Device::UniqueIdentifier() {
    if (g_override) return *g_override;
    if (!g_machineId) g_machineId = ReadIdentifierFrom({"/etc/machine-id", "/var/lib/dbus/machine-id"});
    return *g_machineId;
}

void Device::SetUniqueIdentifierOverride(std::optional<std::string> identifier) { g_override = std::move(identifier); }

std::string Device::ReadIdentifierFrom(const std::vector<std::filesystem::path>& files) {
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string line;
        if (!in || !std::getline(in, line)) continue;
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        // An early-boot system can hold "uninitialized" here; keying a save to it would lose the
        // save once the real id is written, so only a real id counts.
        if (IsMachineId(line)) return line;
    }
    return {};
}

}  // namespace engine
