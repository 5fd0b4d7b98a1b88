/*
 * Finds the default mail client's Simple MAPI library from two registry values: the mail clients
 * key's default value names the client, and that client's subkey holds DllPath. Registry and
 * environment come in as functions, so the lookup works with any readers given.
 */
#include "mail/mapilibrary.h"

std::string MapiLibraryPath(const RegistryReader& readRegistry, const EnvironmentReader& readEnvironment) {
    const std::string client = readRegistry(kMailClientsKey, std::string());
    if (client.empty()) {
        return {};
    }
    const std::string path = readRegistry(std::string(kMailClientsKey) + "\\" + client, "DllPath");
    // A path without a leading "%" is returned unchanged, an empty one as empty.
    if (path.empty() || path.front() != '%') {
        return path;
    }
    // Only a leading reference is expanded: "%ProgramFiles%\Client\mapi.dll".
    const std::size_t close = path.find('%', 1);
    if (close == std::string::npos) {
        return {};
    }
    // For "%ProgramFiles%\Client\mapi.dll" the closing "%" is at 13, the name is "ProgramFiles",
    // the backslash at 14 is skipped, and the result is the variable's value, "\" and
    // "Client\mapi.dll".
    const std::optional<std::string> value = readEnvironment(path.substr(1, close - 1));
    if (!value) {
        return {};
    }
    std::size_t rest = close + 1;
    // One separator after the reference is dropped because one is added back.
    if (rest < path.size() && (path[rest] == '\\' || path[rest] == '/')) {
        ++rest;
    }
    return *value + "\\" + path.substr(rest);
}
